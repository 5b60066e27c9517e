#pragma once
#include "engine/core/Math.h"

namespace engine {

// Bodies are named by id; 0 is never a body.
using BodyId = int;

enum class BodyType { Static, Kinematic, Dynamic };

// Positions and lengths are world units (see PhysicsWorld's unitsPerMeter),
// angles degrees counter-clockwise, like Transform.
struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vec2 position;
    float angle = 0;
    Vec2 velocity;
    float angularVelocity = 0; // degrees per second
    float linearDamping = 0;
    float angularDamping = 0;
    float gravityScale = 1;
    bool fixedRotation = false;
    bool bullet = false; // continuous collision against other moving bodies
    int userData = 0;    // the caller's own id for the body
};

struct ShapeDef {
    float density = 1;      // kg per square metre
    float friction = 0.2f;
    float restitution = 0;  // 0 no bounce, 1 elastic
    bool sensor = false;    // reports contacts, never pushes
};

struct PhysicsContact {
    BodyId bodyA = 0;
    BodyId bodyB = 0;
    int userDataA = 0;
    int userDataB = 0;
    bool sensor = false; // one of the two shapes is a sensor
};

} // namespace engine
