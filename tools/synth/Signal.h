#pragma once

#include "tools/synth/Tone.h"

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;

// A mono sample buffer being mixed. A looping signal wraps whatever runs past its end back onto
// its start, so a loop rendered into it joins without a seam.
class Signal {
public:
    Signal(std::size_t samples, bool looping) : samples_(samples, 0.0), looping_(looping) {}
    static Signal OfSeconds(double seconds, bool looping = false);

    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return double(samples_.size()) / kSampleRate; }
    const std::vector<double>& Samples() const { return samples_; }

    void Add(std::size_t index, double value);
    void AddTone(const Tone& tone);

    // Scales the loudest sample to `peak`; a silent buffer stays silent.
    void Normalize(double peak);
    // Ramps the first `in` and last `out` seconds to zero so a one-shot never starts or stops
    // with a stray click; `in` stays short so the clip's own attack keeps its snap.
    void FadeEdges(double in, double out);

private:
    std::vector<double> samples_;
    bool looping_;
};

}  // namespace synth
