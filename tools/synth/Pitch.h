#pragma once

#include <string>

namespace synth {

// "A4" -> 440, "C#5", "Bb3", or a plain number of Hz ("1200"). Throws std::runtime_error on anything else.
double ParsePitch(const std::string& text);

// Frequency `semitones` above (or below, when negative) `hz`.
double Transpose(double hz, double semitones);

}  // namespace synth
