#pragma once

#include "tools/synth/RecipeParams.h"

namespace synth {

// Band-limited waveforms built from their harmonic series up to the Nyquist limit, so square and
// saw tones do not alias at the low sample rate the clips use.
class Oscillator {
public:
    // `phase` in cycles; `hz` sets how many harmonics fit below Nyquist.
    static double Sample(Wave wave, double phase, double hz, double sampleRate);
};

}  // namespace synth
