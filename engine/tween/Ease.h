#pragma once

namespace engine {

// Easing curves as the phone engines' tween libraries name them. Each maps
// linear progress 0..1 to eased progress; Back and Elastic leave the range.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far Back curves overshoot (the usual 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshoot` tunes Back (overshoot) and Elastic (amplitude); other curves ignore it.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace engine
