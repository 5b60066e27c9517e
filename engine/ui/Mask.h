#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the drawing of its children to its own rect, and stops taps outside
// that rect from reaching them. A turned mask clips to its exact rect too:
// the renderer's clip rect bounds it and the geometry inside is cut to the
// turned rect (UIMaskShape), and taps are tested against the turned rect.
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
