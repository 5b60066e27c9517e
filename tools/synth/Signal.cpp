/*
 * Mixes sounds into a sample buffer and adjusts the finished result. AddTone turns a note into
 * samples and hands them to Add, which decides what happens past the end. Normalize and FadeEdges
 * rescale what is already there, so they belong after the last addition.
 */
#include "tools/synth/Signal.h"

#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace synth {

Signal Signal::OfSeconds(double seconds, bool looping) {
    return Signal(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), looping);
}

void Signal::Add(std::size_t index, double value) {
    // Must come first, as the remainder below would otherwise divide by zero.
    if (samples_.empty()) return;
    if (index >= samples_.size()) {
        if (!looping_) return;
        index %= samples_.size();
    }
    samples_[index] += value;
}

void Signal::AddTone(const Tone& tone) {
    const auto first = static_cast<std::size_t>(std::lround(std::max(0.0, tone.start) * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.length * kSampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double hz = tone.HzAt(t);
        Add(first + i, tone.Level(t) * Oscillator::Sample(tone.wave, phase, hz, kSampleRate));
        // Summing the phase step by step keeps the wave continuous while the pitch glides.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
    }
}

void Signal::Normalize(double peak) {
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    // Avoids dividing by zero for a silent buffer.
    if (loudest <= 0) return;
    for (double& s : samples_) s *= peak / loudest;
}

void Signal::FadeEdges(double in, double out) {
    const auto ramp = [&](double seconds) {
        // Capped at half the buffer so the two ramps cannot overlap.
        return std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
    };
    const std::size_t first = ramp(in), last = ramp(out);
    for (std::size_t i = 0; i < first; ++i) samples_[i] *= double(i) / double(first);
    for (std::size_t i = 0; i < last; ++i) samples_[samples_.size() - 1 - i] *= double(i) / double(last);
}

}  // namespace synth
