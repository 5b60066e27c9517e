#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// The check scene's particle effect: a one-off shower of stars, falling from
// where it starts, that removes itself once its last star has faded.
class CheckBurst {
public:
    // Starts one at `pos` in `parent`; the emitter's object is returned.
    static engine::GameObject* Fire(engine::GameObject* parent, engine::Vec2 pos);
};
