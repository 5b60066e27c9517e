#pragma once
#include "engine/core/Engine.h"

namespace engine {

// Ends the input frame after everything else has read it.
class InputFrameSystem final : public IFrameSystem {
public:
    int Order() const override { return 1000; }
    void EndFrame() override;
    void Reset() override;

    static InputFrameSystem& Instance();
};

} // namespace engine
