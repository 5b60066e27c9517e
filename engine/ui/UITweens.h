#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;
class Slider;

// Tweens of UI values, on engine/tween's getter/setter tweens. Each tween
// belongs to the component it changes and dies with it; chain settings on
// the returned handle (SetEase, OnComplete...).
class UITweens {
public:
    // Image or Text colour, or its alpha alone.
    static Tween DOColor(Graphic& g, Color end, float duration);
    static Tween DOFade(Graphic& g, float endAlpha, float duration);
    static Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
    static Tween DOFillAmount(Image& image, float end, float duration);
    static Tween DOValue(Slider& slider, float end, float duration);
    static Tween DONormalizedPos(ScrollRect& scroll, Vec2 end, float duration);
    static Tween DOHorizontalNormalizedPos(ScrollRect& scroll, float end, float duration);
    static Tween DOVerticalNormalizedPos(ScrollRect& scroll, float end, float duration);
};

} // namespace engine
