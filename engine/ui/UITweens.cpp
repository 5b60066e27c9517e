/*
 * Builds tweens that move one property of a UI component to an end value, each from a getter and a
 * setter. The lambdas hold a Ref and test it on every call, so once the component is gone they
 * read a default and write nothing. No start value is passed; the getter is the only source for
 * it.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {
template <class T>
Ref<Object> TargetOf(T& c) {
    // Brings the different component types to the one target type passed to Tweens.
    return Ref<Object>(static_cast<Object*>(&c));
}
} // namespace

Tween UITweens::DOColor(Graphic& g, Color end, float duration) {
    const Ref<Graphic> r(&g);
    return Tweens::To(
        TargetOf(g), [r] { return r ? r->color() : Color{}; }, [r](Color c) { if (r) r->SetColor(c); }, end, duration);
}

// A graphic's alpha is part of its colour, so this writes through SetColor just as DOColor does;
// run together on one graphic, the two write the same property.
Tween UITweens::DOFade(Graphic& g, float endAlpha, float duration) {
    const Ref<Graphic> r(&g);
    return Tweens::ToAlpha(
        TargetOf(g), [r] { return r ? r->color() : Color{}; }, [r](Color c) { if (r) r->SetColor(c); }, endAlpha,
        duration);
}

// The draw list multiplies a group's alpha into its subtree, so one tween fades the graphics below
// without touching their own colours. A nested group that ignores its parents is not faded.
Tween UITweens::DOFade(CanvasGroup& group, float endAlpha, float duration) {
    const Ref<CanvasGroup> r(&group);
    return Tweens::To(
        TargetOf(group), std::function<float()>([r] { return r ? r->alpha() : 0.0f; }),
        std::function<void(float)>([r](float v) { if (r) r->SetAlpha(v); }), endAlpha, duration);
}

Tween UITweens::DOFillAmount(Image& image, float end, float duration) {
    const Ref<Image> r(&image);
    return Tweens::To(
        TargetOf(image), std::function<float()>([r] { return r ? r->fillAmount() : 0.0f; }),
        std::function<void(float)>([r](float v) { if (r) r->SetFillAmount(v); }), end, duration);
}

// The steps go through SetValue, so whatever it does on a change happens during the tween and not
// just at its end.
Tween UITweens::DOValue(Slider& slider, float end, float duration) {
    const Ref<Slider> r(&slider);
    return Tweens::To(
        TargetOf(slider), std::function<float()>([r] { return r ? r->value() : 0.0f; }),
        std::function<void(float)>([r](float v) { if (r) r->SetValue(v); }), end, duration);
}

Tween UITweens::DONormalizedPos(ScrollRect& scroll, Vec2 end, float duration) {
    const Ref<ScrollRect> r(&scroll);
    return Tweens::To(
        TargetOf(scroll), std::function<Vec2()>([r] { return r ? r->normalizedPosition() : Vec2{}; }),
        std::function<void(Vec2)>([r](Vec2 v) { if (r) r->SetNormalizedPosition(v); }), end, duration);
}

// Drives one axis through its own setter, while DONormalizedPos writes both at once and so
// competes with this tween on the same scroll.
Tween UITweens::DOHorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    const Ref<ScrollRect> r(&scroll);
    return Tweens::To(
        TargetOf(scroll), std::function<float()>([r] { return r ? r->horizontalNormalizedPosition() : 0.0f; }),
        std::function<void(float)>([r](float v) { if (r) r->SetHorizontalNormalizedPosition(v); }), end, duration);
}

Tween UITweens::DOVerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    const Ref<ScrollRect> r(&scroll);
    return Tweens::To(
        TargetOf(scroll), std::function<float()>([r] { return r ? r->verticalNormalizedPosition() : 0.0f; }),
        std::function<void(float)>([r](float v) { if (r) r->SetVerticalNormalizedPosition(v); }), end, duration);
}

} // namespace engine
