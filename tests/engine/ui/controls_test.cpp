/*
 * Drives buttons, toggles and sliders with simulated taps and drags and checks both their state
 * and the events they send. Button tests also read the draw list, because the pressed look exists
 * there and not in the transform. Toggle tests follow a tap through the group to the other members
 * and to the checkmark object. Slider tests set values from code first, then by pointer, where the
 * position along the rectangle becomes the value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/PressVisual.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDrawList.h"

using namespace engine;

namespace {

class Controls : public qvtest::UiFixture {};

TEST_F(Controls, NotInteractableButtonIgnoresTapsButStillBlocksThem) {
    GameObject* canvas = MakeCanvas("ui");
    int under = 0, clicks = 0;
    MakeButton("under", canvas, {0, 0}, {200, 200}, &under);
    Button* b = MakeButton("b", canvas, {0, 0}, {200, 100}, &clicks);
    // The refusing button lies on top of "under", so a tap that fell through would show up in the
    // other counter.
    b->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(under, 0);
    b->SetInteractable(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ReleaseAwayFromTheButtonIsNoClick) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    MakeButton("b", canvas, {0, 0}, {200, 100}, &clicks);
    Input::FeedPointerDown({0, 0});
    Frames(1);
    // The button reaches 50 above its centre, so a release at 400 is well outside it.
    Input::FeedPointerUp({0, 400});
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, HeldButtonDarkensAndSinksUntilReleased) {
    GameObject* canvas = MakeCanvas("ui");
    int clicks = 0;
    Button* b = MakeButton("b", canvas, {10, 20}, {200, 100}, &clicks);
    UIDrawList list;
    Input::FeedPointerDown({10, 20});
    Frames(1);
    ASSERT_TRUE(b->isPressed());
    list.Build();
    ASSERT_FALSE(list.items().empty());
    // This refers into the list's own storage, so it is not used again after the next Build.
    const UIDrawItem& held = list.items().front();
    // While held, the button is drawn 3 units lower, at 17 instead of 20, and darkened to 0.88
    // with its alpha kept.
    EXPECT_NEAR(held.world.ty, 20 - 3, 1e-4);
    EXPECT_NEAR(held.tint.r, 0.88f, 1e-4);
    EXPECT_EQ(held.tint.a, 1.0f);

    Input::FeedPointerUp({10, 20});
    Frames(1);
    // One frame after the release the drawn position and colour are back at their resting values.
    list.Build();
    EXPECT_NEAR(list.items().front().world.ty, 20, 1e-4);
    EXPECT_EQ(list.items().front().tint.r, 1.0f);
    EXPECT_FALSE(PressVisual::Any());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->transform().localPosition().y, 20); // the transform itself never moved
}

TEST_F(Controls, ToggleGroupKeepsExactlyOneOn) {
    GameObject* canvas = MakeCanvas("tabs");
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* t[3];
    int changes[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The tabs stand at x = -200, 0 and 200 and are 150 wide, so no tap can hit two of them.
        GameObject* go = MakeBox("tab" + std::to_string(i), canvas, {-200.0f + 200 * i, 0}, {150, 100});
        go->AddComponent<Image>();
        t[i] = go->AddComponent<Toggle>();
        // The starting state is set without an event and before the listener is added, so the
        // counters hold only what the taps cause.
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->SetGroup(group);
        t[i]->onValueChanged.Add(engine::noOwner, [&changes, i](bool) { ++changes[i]; });
    }
    Tap({200, 0});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_FALSE(t[1]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    // The first tab changed once although it was not tapped: the group switched it off when the
    // third came on.
    EXPECT_EQ(changes[0], 1);
    EXPECT_EQ(changes[2], 1);
    // The one that is on stays on when tapped again: the group needs one.
    Tap({200, 0});
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    // With switching off allowed, the same tap that was refused above leaves the group with none
    // on.
    group->SetAllowSwitchOff(true);
    Tap({200, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, ToggleShowsItsCheckmarkWhileOn) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* box = MakeBox("music", canvas, {0, 0}, {100, 100});
    box->AddComponent<Image>();
    auto* toggle = box->AddComponent<Toggle>();
    GameObject* check = MakeBox("check", box, {0, 0}, {60, 60});
    toggle->SetGraphic(check);
    // Nobody has tapped yet: handing over the graphic is enough to hide it, since the toggle
    // starts off.
    EXPECT_FALSE(check->activeSelf());
    Tap({0, 0});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->activeSelf());
}

TEST_F(Controls, SliderClampsAndRounds) {
    struct Case {
        float min, max;
        bool whole;
        float in, want;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Besides plain clamping: 14.6 rounds to 15, the reversed range 20..10 turns 5 into 10, NaN
    // becomes the minimum 0, and the empty range 3..3 holds 3.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0}, {0, 1, false, 7, 1},     {10, 20, true, 14.6f, 15},
        {10, 20, true, 99, 20},      {20, 10, false, 5, 10}, {0, 5, false, nan, 0}, {3, 3, false, 4, 3},
    };
    GameObject* canvas = MakeCanvas("ui");
    for (const Case& c : cases) {
        auto* s = MakeBox("s", canvas, {0, 0}, {400, 40})->AddComponent<Slider>();
        s->SetRange(c.min, c.max);
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.in);
        EXPECT_EQ(s->value(), c.want) << c.min << ".." << c.max << " <- " << c.in;
        // A NaN fails both comparisons, so these lines also catch a division by the zero width of
        // the 3..3 range.
        EXPECT_GE(s->normalizedValue(), 0.0f);
        EXPECT_LE(s->normalizedValue(), 1.0f);
    }
}

TEST_F(Controls, SliderFollowsThePointerAndDrivesItsFill) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* go = MakeBox("volume", canvas, {0, 0}, {400, 40});
    go->AddComponent<Image>();
    auto* s = go->AddComponent<Slider>();
    Image* fill = MakeImage("fill", go, {0, 0}, {400, 40});
    // The fill covers the whole slider; taking it out of raycasts leaves the slider's own image as
    // the target.
    fill->SetRaycastTarget(false);
    s->SetFillImage(fill);
    float notified = -1;
    int notes = 0;
    s->onValueChanged.Add(engine::noOwner, [&](float v) {
        notified = v;
        ++notes;
    });
    // The slider runs from x = -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25.
    Tap({-100, 0});
    EXPECT_NEAR(s->value(), 0.25f, 1e-4);
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 1e-4);
    // The drag ends far beyond the right end at 200, and the value stops at 1.
    Drag({-100, 0}, {900, 0});
    EXPECT_EQ(s->value(), 1.0f);
    EXPECT_EQ(notified, 1.0f);
    const int before = notes;
    s->SetValue(1.0f); // no change, no event
    EXPECT_EQ(notes, before);
}

} // namespace
