/*
 * Runs the UI tweens on real components for a simulated time and reads the values back from the
 * components. RunFor advances the tweens, so the checks depend on the sum of the times run since
 * each tween began. The second test also destroys a target halfway through its tween.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

class UiTweens : public qvtest::UiFixture {};

TEST_F(UiTweens, TweensReachTheirEndValues) {
    GameObject* canvas = MakeCanvas("ui");
    Image* mask = MakeImage("mask", canvas, {}, {720, 1280});
    mask->SetColor(Color::Black(0));
    Image* bar = MakeImage("bar", canvas, {}, {400, 30});
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    Text* label = MakeBox("label", canvas, {}, {200, 50})->AddComponent<Text>();
    auto* slider = MakeBox("slider", canvas, {}, {400, 40})->AddComponent<Slider>();
    slider->SetRange(0, 10);

    UITweens::DOFade(*mask, 0.7f, 0.3f);
    UITweens::DOFillAmount(*bar, 0.6f, 0.5f);
    UITweens::DOColor(*label, Color::Hex(0xFF0000), 0.2f);
    UITweens::DOValue(*slider, 8, 0.4f);
    // Half of the 0.3 second fade has passed, so the alpha must lie strictly between its two ends.
    RunFor(0.15f);
    EXPECT_GT(mask->color().a, 0.0f);
    EXPECT_LT(mask->color().a, 0.7f);
    // The total is now 0.65 seconds, past the longest tween of 0.5.
    RunFor(0.5f);
    EXPECT_NEAR(mask->color().a, 0.7f, 1e-4);
    EXPECT_EQ(mask->color().r, 0.0f); // a fade leaves the colour alone
    EXPECT_NEAR(bar->fillAmount(), 0.6f, 1e-4);
    EXPECT_EQ(label->color(), Color::Hex(0xFF0000));
    EXPECT_NEAR(slider->value(), 8, 1e-4);
}

TEST_F(UiTweens, ScrollPositionTweenAndDestroyedTargets) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* view = MakeBox("view", canvas, {}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    // Content 1000 units taller than its view gives the normalized position a distance to scroll.
    GameObject* content = MakeBox("content", view, {}, {400, 1400});
    scroll->SetContent(content);
    scroll->SetVerticalNormalizedPosition(1);
    UITweens::DOVerticalNormalizedPos(*scroll, 0.25f, 1.0f);
    RunFor(1.1f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3);

    Image* img = MakeImage("img", canvas, {}, {10, 10});
    // Destroyed at 0.2 of its 1 second, the tween has to end because its target is gone.
    Tween t = UITweens::DOFade(*img, 0, 1);
    RunFor(0.2f);
    GameObject::Destroy(img->gameObject());
    RunFor(1.0f); // the tween dies with its image
    EXPECT_FALSE(t.IsActive());
}

} // namespace
