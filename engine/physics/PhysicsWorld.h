#pragma once
#include <cstddef>
#include <memory>
#include <span>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A 2D rigid-body world stepped at a fixed rate. Step(dt) takes the frame
// time and runs as many whole 1/60 s steps as it covers, carrying the rest.
//
// Contacts are reported after each fixed step, so handlers may create,
// move and destroy bodies; an event later in the same batch may then name a
// body that is gone (HasBody tells). Bad input (unknown id, degenerate
// shape, non-finite number) is logged and ignored.
class PhysicsWorld {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // One frame of the engine's longest step (1/3 s); more is dropped.
    static constexpr int kMaxStepsPerCall = 20;

    // unitsPerMeter: world units per simulated metre, so a world in canvas
    // units (a 1280-unit-high screen) can keep objects at the sizes the
    // solver is tuned for (0.1 to 10 m). Gravity is in world units/s².
    explicit PhysicsWorld(Vec2 gravity = {0, -9.8f}, float unitsPerMeter = 1.0f);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(Vec2 gravity);
    Vec2 Gravity() const;
    float UnitsPerMeter() const;

    BodyId CreateBody(const BodyDef& def = {});
    void DestroyBody(BodyId body);
    bool HasBody(BodyId body) const;
    std::size_t BodyCount() const;

    // Shapes; false (logged) when the body is unknown or the shape degenerate.
    bool AddCircle(BodyId body, float radius, const ShapeDef& shape = {}, Vec2 offset = {});
    bool AddBox(BodyId body, Vec2 halfSize, const ShapeDef& shape = {}, Vec2 offset = {}, float angle = 0);
    // A convex polygon of 3 to 8 points in body space; the hull of the points is used.
    bool AddPolygon(BodyId body, std::span<const Vec2> points, const ShapeDef& shape = {});
    // A chain of edges (walls, ramps), smooth at its joints; loop closes it.
    // Edges are one-sided: bodies collide on the right-hand side as the points
    // are walked. Walk clockwise around an area to keep bodies inside it; a
    // floor runs from right to left.
    bool AddChain(BodyId body, std::span<const Vec2> points, bool loop, const ShapeDef& shape = {});

    Vec2 Position(BodyId body) const;
    float Angle(BodyId body) const;
    Vec2 Velocity(BodyId body) const;
    float AngularVelocity(BodyId body) const;
    BodyType Type(BodyId body) const;
    int UserData(BodyId body) const;

    void SetTransform(BodyId body, Vec2 position, float angle);
    void SetPosition(BodyId body, Vec2 position);
    void SetVelocity(BodyId body, Vec2 velocity);
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    // Impulse at the centre of mass, in kg x world units / s.
    void ApplyImpulse(BodyId body, Vec2 impulse);
    void SetUserData(BodyId body, int userData);
    // A disabled body takes no part in the simulation until enabled again.
    void SetEnabled(BodyId body, bool enabled);

    // Returns the number of fixed steps run.
    int Step(float dt);
    // Time carried to the next Step, below kFixedStep.
    float Pending() const;

    Action<const PhysicsContact&> contactBegan;
    Action<const PhysicsContact&> contactEnded;
    // Raised after each fixed step, once its contacts are out: bodies that a rule moves step
    // by step (a sliding target, a turning obstacle) move here, so they keep pace with the
    // simulation whatever the frame rate.
    Action<> stepped;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace engine
