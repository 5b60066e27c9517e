/*
 * Checks which object receives a pointer event when several overlap, and which events it receives.
 * Most tests stack buttons with separate counters at one point, tap there and compare the
 * counters, then change one condition and tap again. What decides is the sorting layer, then the
 * sorting order, then the place in the tree, with masks, inactive objects and raycast flags taking
 * targets out. The last tests cover timing: a press and release in one frame, a drag over several
 * frames and a target destroyed while pressed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventSystem.h"

using namespace engine;

namespace {

class EventSystem : public qvtest::UiFixture {};

TEST_F(EventSystem, TapGoesToTheTopMostTargetOnly) {
    GameObject* canvas = MakeCanvas("ui");
    int below = 0, above = 0;
    MakeButton("below", canvas, {0, 0}, {200, 100}, &below);
    MakeButton("above", canvas, {50, 0}, {200, 100}, &above); // later sibling draws on top
    // The lower button covers x from -100 to 100 and the upper one from -50 to 150, so 60 is in
    // both and -80 in the lower one alone.
    Tap({60, 0});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap({-80, 0}); // only the lower one is there
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystem, FullScreenMaskBlocksTapsBelowIt) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    MakeButton("play", canvas, {0, 0}, {200, 100}, &clicks);
    Image* mask = MakeImage("mask", canvas, {0, 0}, {720, 1280});
    mask->SetSprite("mask");
    // Alpha plays no part in the hit test here; the raycast flag switched off further down is what
    // lets taps through.
    mask->SetColor(Color::Black(0)); // invisible still blocks
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    Input::FeedPointerMove({0, 0});
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());

    mask->SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystem, SortingLayerBeatsTreeOrderAndOverrideCanvasRisesAboveMask) {
    GameObject* top = MakeCanvas("hud", "UI");
    GameObject* table = MakeCanvas("table", "SolitaireMatch");
    int hudClicks = 0, cardClicks = 0;
    MakeButton("hud_button", top, {0, 0}, {200, 100}, &hudClicks);
    MakeButton("card", table, {0, 0}, {200, 100}, &cardClicks); // later in the tree, lower layer
    Tap({0, 0});
    EXPECT_EQ(hudClicks, 1);
    EXPECT_EQ(cardClicks, 0);

    // A guide mask on "UI", and a card lifted to "Guide" above it.
    MakeImage("guide_mask", top, {0, 0}, {720, 1280});
    int guided = 0;
    Button* lifted = MakeButton("guided_card", table, {0, 300}, {112, 158}, &guided);
    Tap({0, 300});
    EXPECT_EQ(guided, 0);
    // The canvas sits on the button itself. Override sorting frees it from the layer of the table
    // canvas around it, so "Guide" counts for this one card.
    lifted->gameObject()->AddComponent<Canvas>()->SetOverrideSorting(true);
    lifted->gameObject()->GetComponent<Canvas>()->SetSortingLayerName("Guide");
    Tap({0, 300});
    EXPECT_EQ(guided, 1);
}

TEST_F(EventSystem, HigherSortingOrderWinsWithinALayer) {
    // Created first, so tree order alone would put this canvas below the other; order 5 against 2
    // turns that around.
    GameObject* a = MakeCanvas("a", "UI", 5);
    GameObject* b = MakeCanvas("b", "UI", 2);
    int ca = 0, cb = 0;
    MakeButton("a", a, {0, 0}, {100, 100}, &ca);
    MakeButton("b", b, {0, 0}, {100, 100}, &cb);
    Tap({0, 0});
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cb, 0);
}

TEST_F(EventSystem, MaskStopsTapsOutsideItsRectFromReachingChildren) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* viewport = MakeBox("viewport", canvas, {0, 0}, {200, 200});
    // This mask has no image beside it and still limits its children to its 200 x 200 rectangle.
    viewport->AddComponent<Mask>();
    int inside = 0, outside = 0;
    MakeButton("inside", viewport, {0, 0}, {100, 100}, &inside);
    MakeButton("outside", viewport, {0, 300}, {100, 100}, &outside); // scrolled out of view
    // The outer button covers y from 250 to 350 while the mask ends at 100, so this tap lies on
    // the button but outside the mask.
    Tap({0, 300});
    Tap({0, 0});
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, 1);
}

TEST_F(EventSystem, HiddenDisabledOrCollapsedTargetsLetTapsThrough) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    MakeButton("under", canvas, {0, 0}, {200, 200}, &clicks);
    // A later sibling of the same size, so it takes the taps whenever it counts as a target.
    Image* cover = MakeImage("cover", canvas, {0, 0}, {200, 200});

    cover->gameObject()->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    cover->gameObject()->SetActive(true);
    cover->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);

    // Enabled again first, so that the zero scale is the one thing keeping the cover from being
    // hit.
    cover->SetEnabled(true);
    cover->transform().SetLocalScale(0.0f); // a panel about to open from nothing
    Tap({0, 0});
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystem, TapOnAChildGraphicReachesTheButtonAbove) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    Button* b = MakeButton("buy", canvas, {0, 0}, {240, 96}, &clicks);
    // The icon lies wholly inside the button and has no click handler of its own, so the click has
    // to climb to its parent.
    MakeImage("icon", b->gameObject(), {-80, 0}, {48, 48});
    Tap({-80, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystem, TapWithinOneFrameStillClicks) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    MakeButton("b", canvas, {0, 0}, {100, 100}, &clicks);
    Input::FeedPointerDown({0, 0});
    // No frame runs between press and release, so the engine must keep both events and not just
    // the latest pointer state.
    Input::FeedPointerUp({0, 0});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystem, EventTriggerSeesPressAndDrag) {
    GameObject* canvas = MakeCanvas("ui");
    Image* area = MakeImage("area", canvas, {0, 0}, {400, 400});
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    int downs = 0, begins = 0, drags = 0, ends = 0, clicks = 0;
    Vec2 lastDelta;
    trigger->onPointerDown.Add(engine::noOwner, [&](const PointerEventData&) { ++downs; });
    trigger->onPointerClick.Add(engine::noOwner, [&](const PointerEventData&) { ++clicks; });
    trigger->onBeginDrag.Add(engine::noOwner, [&](const PointerEventData&) { ++begins; });
    trigger->onDrag.Add(engine::noOwner, [&](const PointerEventData& e) {
        ++drags;
        lastDelta = e.delta;
    });
    trigger->onEndDrag.Add(engine::noOwner, [&](const PointerEventData&) { ++ends; });
    // 100 units in 4 moves make 25 a frame, which is the delta expected in the last drag event.
    Drag({0, 0}, {100, 0}, 4);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(begins, 1);
    // Four moves are fed; the bound leaves room for one that goes into starting the drag.
    EXPECT_GE(drags, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(lastDelta.x, 25, 1e-3);
    EXPECT_EQ(clicks, 1); // the trigger took both, so the press was not cancelled
}

TEST_F(EventSystem, ObjectDestroyedDuringPressIsNotTouched) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    Button* b = MakeButton("b", canvas, {0, 0}, {100, 100}, &clicks);
    Input::FeedPointerDown({0, 0});
    Frames(1);
    // The button is gone after the next frame, between press and release, so the release must not
    // reach for the remembered target.
    GameObject::Destroy(b->gameObject());
    Frames(1);
    Input::FeedPointerUp({0, 0});
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

} // namespace
