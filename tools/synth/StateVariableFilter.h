#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

// Topology-preserving state-variable filter; stays stable while its cutoff moves every sample,
// which the swept noise recipes rely on.
class StateVariableFilter {
public:
    struct Out {
        double low, band, high;
    };

    StateVariableFilter(double sampleRate, double q) : sampleRate_(sampleRate), k_(1.0 / q) {}

    Out Process(double x, double cutoffHz) {
        const double fc = std::clamp(cutoffHz, 10.0, sampleRate_ * 0.45);
        const double g = std::tan(std::numbers::pi * fc / sampleRate_);
        const double a1 = 1.0 / (1.0 + g * (g + k_));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    double sampleRate_;
    double k_;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
