/*
 * Drives a scroll rect with fed pointer input and checks where its content ends up, which
 * callbacks fire and when movement stops. The Scroll fixture starts each test with a ready
 * vertical column, while ScrollAxis leaves it to Build to choose axis and length, so its table
 * tests reset the engine and build afresh for each case. Gliding, coasting and springing take
 * time, so those tests run on for a while before they compare the resting offset. The last test
 * places a scrollbar's handle without any scroll rect.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "support/LogCapture.h"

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
    // The bounds' y is the lower edge, so the top is y + h. It goes from 250 at the start to 1250
    // with the hidden 1000 scrolled through.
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
    // Starts the short column out of place, with its top at -100, so the next frame has to bring
    // it back to 250.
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
    // The row follows the finger, so the release still lands on the button; the drag itself is
    // what has to keep the click from counting.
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
    // Both sets fall in one frame, so one event is due and it carries the later value.
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frames(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);
    // Bypasses the scroll rect: an offset of 400 - 250 = 150 instead of 750, which has to be
    // noticed without a setter call.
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

namespace {

// A 400 x 500 viewport scrolling one axis over content of a given length,
// pivoted at the edge reading starts from. Offsets count from that edge.
class ScrollAxis : public qvtest::UiFixture {
protected:
    ScrollRect* scroll = nullptr;
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    bool horizontal = false;

    void Build(bool alongX, float length) {
        horizontal = alongX;
        GameObject* canvas = MakeCanvas("ui");
        view = MakeBox("view", canvas, {0, 0}, {400, 500});
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        // The pivot sits on the start edge, left at x -200 or top at y 250, so a greater length
        // extends away from the view's start.
        if (alongX) {
            content = MakeBox("content", view, {-200, 0}, {length, 500});
            content->transform().SetPivot({0.0f, 0.5f});
        } else {
            content = MakeBox("content", view, {0, 250}, {400, length});
            content->transform().SetPivot({0.5f, 1.0f});
        }
        scroll->SetContent(content);
        scroll->SetHorizontal(alongX);
        scroll->SetVertical(!alongX);
        Frames(1);
    }
    float Offset() const { return horizontal ? scroll->scrollOffset().x : scroll->scrollOffset().y; }
    void SetOffset(float o) { scroll->SetScrollOffset(horizontal ? Vec2{o, 0} : Vec2{0, o}); }
    // Finger movement that scrolls the offset forward by `d` (content follows the finger).
    Vec2 Forward(float d) const { return horizontal ? Vec2{-d, 0} : Vec2{0, d}; }
    // A drag at about 100 units a second, too slow to count as a flick.
    void SlowDrag(float d) { Drag({0, 0}, Forward(d), std::max(10, static_cast<int>(std::fabs(d) * 0.6f))); }
    void FastDrag(float d) { Drag({0, 0}, Forward(d), 3); }
    void DragBy(float d, bool fast) { fast ? FastDrag(d) : SlowDrag(d); }
    // Leaves the pointer down so the pulled state can be measured; Release with the same d has to
    // follow.
    void Hold(float d, int steps = 10) {
        Input::FeedPointerDown({0, 0});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::FeedPointerMove(Forward(d * static_cast<float>(i) / steps));
            Frames(1);
        }
    }
    void Release(float d) {
        Input::FeedPointerUp(Forward(d));
        Frames(1);
    }
};

TEST_F(ScrollAxis, PagingSettlesOnAPageAndReportsEachChange) {
    struct Case {
        const char* what;
        bool alongX;
        float length;
        int startPage;
        float drag;
        bool fast;
        int page;                // where it settles
        std::vector<int> events; // pages reported after the start page was set
    };
    // A page is one viewport: 500 down, 400 across. A slow drag of 200 is under half and returns,
    // 300 turns. Dragging 1200 slowly goes through page 1 but reports just 2. A length of 1600 has
    // page starts at 0, 500, 1000 and a short last one at 1100.
    const Case cases[] = {
        {"short slow drag stays", false, 1500, 0, 200, false, 0, {}},
        {"slow drag past half turns", false, 1500, 0, 300, false, 1, {1}},
        {"flick turns one page", false, 1500, 0, 60, true, 1, {1}},
        {"flick back", false, 1500, 1, -60, true, 0, {0}},
        {"flick at the end stays", false, 1500, 2, 60, true, 2, {}},
        {"long slow drag", false, 1500, 0, 1200, false, 2, {2}},
        {"short last page", false, 1600, 2, 300, false, 3, {3}},
        {"sideways slow drag", true, 1200, 0, 260, false, 1, {1}},
        {"sideways flick back", true, 1200, 2, -60, true, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        Build(c.alongX, c.length);
        scroll->SetPaging(true);
        // Set before the listener is added, so the start page stays out of the events.
        scroll->GoToPage(c.startPage, false);
        Frames(1);
        std::vector<int> events;
        scroll->onPageChanged.Add(noOwner, [&](int p) { events.push_back(p); });
        DragBy(c.drag, c.fast);
        RunFor(1.5f);
        EXPECT_EQ(scroll->currentPage(), c.page);
        EXPECT_EQ(events, c.events);
        const float max = horizontal ? scroll->maxScrollOffset().x : scroll->maxScrollOffset().y;
        EXPECT_FLOAT_EQ(Offset(), std::min((c.alongX ? 400.0f : 500.0f) * c.page, max));
        EXPECT_FALSE(scroll->isMoving());
    }
}

TEST_F(ScrollAxis, GoToPageClampsGlidesOrJumps) {
    struct Case {
        int from, to;
        bool animate;
        int page;
        std::vector<int> events;
        bool warns;
    };
    // With four pages, 9 becomes page 3 and -1 becomes page 0, each with one warning. Going to the
    // current page reports nothing.
    const Case cases[] = {
        {0, 2, false, 2, {2}, false}, {0, 1, true, 1, {1}, false}, {1, 9, true, 3, {3}, true},
        {2, -1, false, 0, {0}, true}, {1, 1, true, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Engine::Reset();
        Build(false, 1600); // pages at 0, 500, 1000 and the end, 1100
        scroll->SetPaging(true);
        ASSERT_EQ(scroll->pageCount(), 4);
        scroll->GoToPage(c.from, false);
        Frames(1);
        std::vector<int> events;
        scroll->onPageChanged.Add(noOwner, [&](int p) { events.push_back(p); });
        qvtest::LogCapture log(LogLevel::Warning);
        scroll->GoToPage(c.to, c.animate);
        EXPECT_EQ(events, c.events); // known at once, also when gliding
        EXPECT_EQ(log.CountWith({"page"}), c.warns ? 1 : 0);
        const float goal = std::min(500.0f * c.page, 1100.0f);
        // One frame into a glide the view must still be on its way; a jump, or a target that is
        // already current, has no such middle state.
        if (c.animate && c.from != c.page) {
            Frames(1);
            EXPECT_NE(Offset(), goal);
        }
        RunFor(1);
        EXPECT_FLOAT_EQ(Offset(), goal);
        // Checked again after the glide, since passing page 2 on the way from 1 to 3 must add no
        // event.
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ScrollAxis, SnapCellPicksTheNearestCellOrWhereAFlingWouldRest) {
    struct Case {
        bool inertia;
        float start, drag;
        bool fast;
        float settle; // < 0: any whole cell beyond the release point
    };
    // Cells are 100 long, so without inertia 240 rests at 200, 260 at 300, and 400 - 149 = 251 at
    // 300, while 900 + 300 stops at the end, 1000. With inertia the leftover speed counts too: the
    // same slow 240 goes on to 300.
    const Case cases[] = {
        {false, 0, 240, false, 200},  {false, 0, 260, false, 300}, {false, 400, -149, false, 300},
        {false, 900, 300, false, 1000}, {true, 0, 240, false, 300},     {true, 200, 60, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.drag));
        Engine::Reset();
        Build(false, 1500);
        scroll->SetSnapCell({0, 100});
        scroll->SetInertia(c.inertia);
        SetOffset(c.start);
        Frames(1);
        DragBy(c.drag, c.fast);
        const float released = Offset();
        RunFor(2);
        if (c.settle >= 0) {
            EXPECT_FLOAT_EQ(Offset(), c.settle);
        } else {
            // Plain rounding would move at most 50 from the release point, so more than 100 shows
            // that the fling's reach was used.
            EXPECT_GT(Offset(), released + 100);
            EXPECT_FLOAT_EQ(std::fmod(Offset(), 100.0f), 0.0f);
        }
        EXPECT_FALSE(scroll->isMoving());
    }
}

TEST_F(ScrollAxis, OverscrollByMovementType) {
    using M = ScrollRect::MovementType;
    struct Case {
        const char* what;
        M movement;
        float start, pull; // pull < 0 goes past the start edge
        float rest;        // offset after letting go
    };
    const Case cases[] = {
        {"elastic past the top", M::Elastic, 0, -200, 0},
        {"elastic past the end", M::Elastic, 1000, 300, 1000},
        {"clamped past the top", M::Clamped, 0, -200, 0},
        {"unrestricted stays", M::Unrestricted, 0, -200, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        Build(false, 1500);
        scroll->SetMovementType(c.movement);
        scroll->SetInertia(false);
        SetOffset(c.start);
        Frames(1);
        Hold(c.pull, 40);
        // Measured while still held. A pull of 200 has to give between 10 and 120 when elastic, 0
        // when clamped and the full 200 when unrestricted.
        const float past = std::fabs(Offset() - c.start);
        if (c.movement == M::Elastic) {
            EXPECT_GT(past, 10.0f);                   // it gives
            EXPECT_LT(past, std::fabs(c.pull) * 0.6f); // but resists
        } else if (c.movement == M::Clamped) {
            EXPECT_FLOAT_EQ(past, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(past, std::fabs(c.pull));
        }
        Release(c.pull);
        RunFor(1);
        EXPECT_FLOAT_EQ(Offset(), c.rest);
        EXPECT_FALSE(scroll->isMoving());
    }
}

TEST_F(ScrollAxis, ElasticFlingCoastsPastTheEndAndSpringsBack) {
    Build(false, 1500);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    SetOffset(900);
    Frames(1);
    // Ends the finger's part at 960, so the last 40 to the end and the overshoot must come from
    // coasting.
    FastDrag(60);
    float furthest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // The overshoot is brief, so each frame is sampled; after 90 frames the spring has to be
        // back at 1000.
        furthest = std::max(furthest, Offset());
    }
    EXPECT_GT(furthest, 1000.0f);
    EXPECT_FLOAT_EQ(Offset(), 1000.0f);
    EXPECT_FALSE(scroll->isMoving());
}

TEST_F(ScrollAxis, ScrollbarFollowsTheViewAndScrollsIt) {
    Build(false, 1500);
    // A sibling of the view, just right of its edge at 200, so the bar outlives the view when that
    // is destroyed further down.
    GameObject* track = MakeBox("bar", view->parent(), {220, 0}, {20, 500});
    track->AddComponent<Image>();
    auto* bar = track->AddComponent<Scrollbar>();
    GameObject* handle = MakeBox("handle", track, {0, 0}, {20, 20});
    handle->AddComponent<Image>();
    bar->SetHandle(handle);
    scroll->SetVerticalScrollbar(bar);
    SetOffset(500);
    Frames(1);
    // 500 of 1500 is visible, so the handle is a third of the track; 500 of the 1000 hidden puts
    // it in the middle.
    EXPECT_NEAR(bar->size(), 1.0f / 3, 1e-4);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
    EXPECT_NEAR(handle->transform().size().y, 500.0f / 3, 1e-3);
    EXPECT_NEAR(handle->transform().localPosition().y, 0, 1e-3);
    // Grab the handle and pull it to the bottom of the track.
    Drag({220, 0}, {220, -400}, 5);
    // The handle has 500 - 166.7 = 333.3 of travel and starts halfway, so a pull of 400 pins it at
    // the bottom, its centre half its length above the track's end.
    EXPECT_NEAR(Offset(), 1000, 1e-3);
    EXPECT_NEAR(handle->transform().localPosition().y, -250 + 250.0f / 3, 1e-3);
    // A tap on the track above the handle jumps the handle there.
    Tap({220, 200});
    EXPECT_LT(Offset(), 500);
    // Either side may go first.
    GameObject::DestroyImmediate(view);
    // Passing means getting through this call and the next frame with the scroll rect gone; no
    // expectation follows.
    bar->SetValue(0.3f);
    Frames(1);
}

TEST(ScrollbarHandle, PlacedAlongItsDirection) {
    using D = Scrollbar::Direction;
    struct Case {
        D dir;
        float value;
        Vec2 centre; // handle centre in the 200 x 40 (or 40 x 200) track
    };
    // A size of 0.25 makes the handle 50 long on a track of 200. That leaves 150 of travel, so the
    // centre runs from -75 to 75, and the direction decides which end is value 0.
    const Case cases[] = {
        {D::LeftToRight, 0, {-75, 0}}, {D::LeftToRight, 1, {75, 0}},   {D::RightToLeft, 0, {75, 0}},
        {D::BottomToTop, 0, {0, -75}}, {D::TopToBottom, 0, {0, 75}},   {D::TopToBottom, 0.5f, {0, 0}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        const bool across = c.dir == D::LeftToRight || c.dir == D::RightToLeft;
        GameObject* track = GameObject::Create("bar");
        track->transform().SetSize(across ? Vec2{200, 40} : Vec2{40, 200});
        auto* bar = track->AddComponent<Scrollbar>();
        GameObject* handle = GameObject::Create("handle", track);
        bar->SetDirection(c.dir);
        bar->SetSize(0.25f);
        bar->SetHandle(handle);
        bar->SetValueWithoutNotify(c.value);
        // No frame is run first: the setters themselves have to have placed the handle.
        EXPECT_NEAR(handle->transform().localPosition().x, c.centre.x, 1e-4);
        EXPECT_NEAR(handle->transform().localPosition().y, c.centre.y, 1e-4);
        EXPECT_NEAR(across ? handle->transform().size().x : handle->transform().size().y, 50, 1e-4);
    }
    Engine::Reset();
}

} // namespace
