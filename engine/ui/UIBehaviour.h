#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the components the UI walk looks at, so one cast per component
// tells the draw list what it is dealing with.
class UIBehaviour : public Component {
public:
    enum class Role { Canvas, Graphic, Mask, Group, Other };
    virtual Role uiRole() const { return Role::Other; }
};

} // namespace engine
