#pragma once

#include "tools/synth/RecipeParams.h"

#include <algorithm>
#include <cmath>

namespace synth {

// One pitched note: where it starts, how its pitch glides and how its loudness evolves.
struct Tone {
    double start = 0;     // s
    double length = 0.1;  // s
    double fromHz = 440;
    double toHz = 0;      // 0: no glide
    double glide = 0;     // s the glide takes; 0: the whole length
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.003;  // s of linear rise
    double decay = 0;       // time constant (s) of the exponential fall after the attack; 0: held
    double release = 0.01;  // s of linear fade to silence at the end

    double Level(double t) const {
        if (t < 0 || t >= length) return 0;
        double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
        const double left = length - t;
        if (release > 0 && left < release) level *= left / release;
        return level * gain;
    }

    double HzAt(double t) const {
        if (toHz <= 0) return fromHz;
        const double span = glide > 0 ? glide : length;
        const double x = std::clamp(t / span, 0.0, 1.0);
        return fromHz * std::pow(toHz / fromHz, x);
    }
};

}  // namespace synth
