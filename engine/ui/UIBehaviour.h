#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the components the UI walk looks at, so one cast per component
// tells the draw list what it is dealing with.
class UIBehaviour : public Component {
public:
    // Particles: a graphic drawn once per live particle (ParticleEmitter).
    enum class Role { Canvas, Graphic, Particles, Mask, Group, Other };
    static bool Draws(Role r) { return r == Role::Graphic || r == Role::Particles; }
    virtual Role uiRole() const { return Role::Other; }
};

} // namespace engine
