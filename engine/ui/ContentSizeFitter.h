#pragma once
#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own object to what its content asks for (its layout group's
// children, or its LayoutElement), on each axis that is not unconstrained.
// The object grows away from its pivot: a list with its pivot at the top
// grows downwards.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_fit[0]; }
    FitMode verticalFit() const { return m_fit[1]; }
    void SetFit(FitMode horizontal, FitMode vertical) { m_fit[0] = horizontal, m_fit[1] = vertical; }

    Phase phase() const override { return Phase::SizeSelf; }
    void ApplyLayout() override;

private:
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
