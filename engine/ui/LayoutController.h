#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A component that sets rectangles in the layout pass (LayoutSystem): a
// fitter sizes its own object, a group places its children. Enabled ones in
// active objects take part; the pass runs parents before children, and on
// one object the fitter before the group.
class LayoutController : public UIBehaviour {
public:
    enum class Phase { SizeSelf = 0, PlaceChildren = 1 };
    virtual Phase phase() const = 0;
    virtual void ApplyLayout() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
