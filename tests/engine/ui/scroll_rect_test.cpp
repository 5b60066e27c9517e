#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 400 x 500 viewport over a 400 x 1500 column whose pivot is its top edge.
class Scroll : public qvtest::UiFixture {
protected:
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas("ui");
        GameObject* view = MakeBox("view", canvas, {0, 0}, {400, 500});
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        content = MakeBox("content", view, {0, 250}, {400, 1500});
        content->transform().SetPivot({0.5f, 1.0f});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
    }
    float ContentTop() const { return scroll->ContentBounds().y + scroll->ContentBounds().h; }
};

TEST_F(Scroll, NormalizedPositionMapsTopAndBottom) {
    struct Case {
        float set, top; // wanted content top in viewport space
    };
    // Hidden length 1000: at 1 the tops align (250), at 0 the bottoms do.
    const Case cases[] = {{1.0f, 250}, {0.0f, 1250}, {0.5f, 750}, {1.7f, 250}, {-2.0f, 1250}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(ContentTop(), c.top, 1e-3) << c.set;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), std::clamp(c.set, 0.0f, 1.0f), 1e-4);
    }
}

TEST_F(Scroll, DragMovesTheContentAndStopsAtTheEdges) {
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    Drag({0, 0}, {0, 300});
    EXPECT_NEAR(ContentTop(), 550, 1e-3);
    Drag({0, 0}, {0, 2000}); // far past the bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
    Drag({0, 0}, {0, -5000});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    EXPECT_NEAR(content->transform().localPosition().x, 0, 1e-4); // horizontal is off
}

TEST_F(Scroll, ShortContentRestsAtItsPivotSide) {
    content->transform().SetSize({400, 200});
    content->transform().SetLocalPosition({0, -100, 0});
    Frames(1);
    EXPECT_NEAR(ContentTop(), 250, 1e-3);
    Drag({0, 0}, {0, 150});
    EXPECT_NEAR(ContentTop(), 250, 1e-3);
}

TEST_F(Scroll, DragStartingOnAButtonScrollsInsteadOfClicking) {
    int clicks = 0;
    MakeButton("row", content, {0, -100}, {300, 80}, &clicks);
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    const Vec2 row{0, 150}; // the row's place in canvas space
    Tap(row);
    EXPECT_EQ(clicks, 1);
    int begins = 0, ends = 0;
    scroll->onBeginDrag.Add(engine::noOwner, [&](const PointerEventData&) { ++begins; });
    scroll->onEndDrag.Add(engine::noOwner, [&](const PointerEventData&) { ++ends; });
    Drag(row, row + Vec2{0, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(ContentTop(), 450, 1e-3);
}

TEST_F(Scroll, ValueChangedFiresOncePerFrameItMoved) {
    Frames(1);
    std::vector<float> seen;
    scroll->onValueChanged.Add(engine::noOwner, [&](Vec2 v) { seen.push_back(v.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frames(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);
    content->transform().SetLocalPosition({0, 400, 0}); // moved by someone else
    Frames(1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Scroll, InertiaCoastsAfterAFlingAndStopsAtTheEdge) {
    scroll->SetInertia(true);
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    Drag({0, -200}, {0, 100}, 3);
    const float released = ContentTop();
    Frames(10);
    EXPECT_GT(ContentTop(), released);
    RunFor(10);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0.0f);
}

} // namespace
