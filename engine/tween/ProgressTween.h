#pragma once
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

// A tween that hands its eased progress to a function: the base of shaped
// motions (jumps, paths, punches) that compute their own values.
class ProgressTween : public TweenCore {
public:
    using StartFn = std::function<void(bool relative)>;
    using ApplyFn = std::function<void(float eased)>;

    ProgressTween(StartFn start, ApplyFn apply) : m_start(std::move(start)), m_apply(std::move(apply)) {}

protected:
    void Startup() override;
    void ApplyAt(int loop, float t, bool callbacks) override;

private:
    StartFn m_start;
    ApplyFn m_apply;
};

} // namespace engine
