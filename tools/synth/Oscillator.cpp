/*
 * Computes single samples of the basic waves by summing sines at multiples of the pitch. It keeps
 * no state, so the caller must advance the phase between calls.
 */
#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr int kMaxHarmonics = 48;

// Stops the series at 45% of the sample rate: at 22050 Hz, a 440 Hz tone gets 22 harmonics, up to
// 9680 Hz. The fundamental is kept at any pitch.
int HarmonicCount(double hz, double sampleRate) {
    return std::clamp(static_cast<int>(sampleRate * 0.45 / std::max(hz, 1.0)), 1, kMaxHarmonics);
}

}  // namespace

double Oscillator::Sample(Wave wave, double phase, double hz, double sampleRate) {
    const double w = 2.0 * std::numbers::pi * phase;
    if (wave == Wave::Sine) return std::sin(w);
    const int n = HarmonicCount(hz, sampleRate);
    double sum = 0;
    for (int k = 1; k <= n; ++k) {
        const double s = std::sin(k * w);
        switch (wave) {
            case Wave::Square:
                if (k % 2) sum += s / k;
                break;
            case Wave::Triangle:
                // The sign alternates over the odd harmonics: plus for 1, minus for 3, plus for 5.
                if (k % 2) sum += ((k / 2) % 2 ? -1.0 : 1.0) * s / (double(k) * k);
                break;
            case Wave::Saw:
                sum += (k % 2 ? 1.0 : -1.0) * s / k;
                break;
            case Wave::Sine:
                break;
        }
    }
    // These factors scale the full series to a range of -1 to 1; a series cut short overshoots
    // slightly near jumps. The default case serves the saw.
    switch (wave) {
        case Wave::Square: return sum * 4.0 / std::numbers::pi;
        case Wave::Triangle: return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
        default: return sum * 2.0 / std::numbers::pi;
    }
}

}  // namespace synth
