#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the drawing of its children to its own rect (axis-aligned in canvas
// space), and stops taps outside that rect from reaching them.
class Mask : public UIBehaviour {
public:
    Role uiRole() const override { return Role::Mask; }

    // Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic() const { return m_showGraphic; }
    void SetShowMaskGraphic(bool on) { m_showGraphic = on; }

private:
    bool m_showGraphic = true;
};

} // namespace engine
