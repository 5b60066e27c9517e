#pragma once

#include "tools/synth/Random.h"
#include "tools/synth/RecipeParams.h"
#include "tools/synth/Signal.h"

#include <string>

namespace synth {

// Renders the one-shot recipes of the clip table (click, chime, coin, whoosh ...).
class EffectSynth {
public:
    explicit EffectSynth(Random random) : random_(random) {}

    // Throws std::runtime_error for an unknown recipe or a bad parameter.
    Signal Render(const std::string& recipe, RecipeParams& p);

private:
    Signal Click(RecipeParams& p);
    Signal Blip(RecipeParams& p);
    Signal Chime(RecipeParams& p);
    Signal Coin(RecipeParams& p);
    Signal Arp(RecipeParams& p);
    Signal Sweep(RecipeParams& p);
    Signal Whoosh(RecipeParams& p);
    Signal Thud(RecipeParams& p);
    Signal Burst(RecipeParams& p);
    Signal Sparkle(RecipeParams& p);
    Signal Buzz(RecipeParams& p);

    void AddNoiseBurst(Signal& out, double start, double length, double bandHz, double decay, double gain);
    void AddBell(Signal& out, double start, double length, double hz, double gain);
    // A time parameter given in ms; Length is the clip's own "ms".
    static double Seconds(RecipeParams& p, const char* key, double fallbackMs);
    static double Length(RecipeParams& p, double fallbackMs);

    Random random_;
};

}  // namespace synth
