/*
 * Wraps a Box2D world so that callers deal in world units, degrees and integer ids while the
 * solver sees metres, radians and body pointers. Impl owns the world, the map from id to body and
 * the contact queue, and values are converted as they cross that boundary. The shape methods check
 * their input before Attach, because Box2D asserts on degenerate geometry. Step runs whole fixed
 * steps; after each one Dispatch raises the queued contacts and `stepped` follows, so handlers run
 * while the world is unlocked.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/ConvexHull.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return Finite(v.x) && Finite(v.y); }

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    // Leaves the switch rather than returning, so a value outside the enum also ends up dynamic.
    case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

BodyType FromBox2D(b2BodyType type) {
    if (type == b2_staticBody) return BodyType::Static;
    if (type == b2_kinematicBody) return BodyType::Kinematic;
    return BodyType::Dynamic;
}

// Zero is allowed for all three values, and restitution has no upper limit. NaN fails the Finite
// tests.
bool ValidShapeDef(const ShapeDef& s) {
    return Finite(s.density) && s.density >= 0 && Finite(s.friction) && s.friction >= 0 &&
           Finite(s.restitution) && s.restitution >= 0;
}

static_assert(sizeof(uintptr_t) >= 8, "body id and user data share one word");

// The body's id and the caller's user data travel in Box2D's user-data word,
// so a contact reported while its body is being destroyed still names both.
uintptr_t Pack(BodyId id, int userData) {
    // Id in the high half, user data in the low half. The casts through uint32 stop a negative
    // value from sign-extending into the id: id 5 with user data -1 packs to 0x00000005FFFFFFFF,
    // and UserDataOf turns the low half back into -1.
    return (static_cast<uintptr_t>(static_cast<std::uint32_t>(id)) << 32) | static_cast<std::uint32_t>(userData);
}
BodyId IdOf(b2Body* b) { return static_cast<BodyId>(static_cast<std::uint32_t>(b->GetUserData().pointer >> 32)); }
int UserDataOf(b2Body* b) { return static_cast<int>(static_cast<std::uint32_t>(b->GetUserData().pointer)); }

// Box2D reports contacts in the middle of its step, when the world may not
// be changed; they are queued and handed out once the step is over.
class ContactQueue final : public b2ContactListener {
public:
    // `began` picks the action that Dispatch raises. The contact holds plain copies, so it stays
    // readable after either body is gone.
    struct Event {
        bool began;
        PhysicsContact contact;
    };
    void BeginContact(b2Contact* c) override { Push(true, c); }
    void EndContact(b2Contact* c) override { Push(false, c); }
    // Leaves an empty queue behind, so events pushed while the taken batch is being handed out
    // collect in a new list instead of changing the one being iterated.
    std::vector<Event> Take() { return std::exchange(m_events, {}); }

private:
    void Push(bool began, b2Contact* c) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        b2Body* a = fa->GetBody();
        b2Body* b = fb->GetBody();
        m_events.push_back({began, {IdOf(a), IdOf(b), UserDataOf(a), UserDataOf(b), fa->IsSensor() || fb->IsSensor()}});
    }
    std::vector<Event> m_events;
};

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Vec2 gravity, float scale) : unitsPerMeter(scale), world(b2Vec2(gravity.x / scale, gravity.y / scale)) {
        world.SetContactListener(&contacts);
    }
    // Members are destroyed in reverse order, so `contacts` goes before `world`. Detaching the
    // listener first keeps the world from holding a pointer to a destroyed queue.
    ~Impl() { world.SetContactListener(nullptr); }

    float unitsPerMeter;
    b2World world;
    ContactQueue contacts;
    std::unordered_map<BodyId, b2Body*> bodies;
    // Only ever counts up, so the id of a destroyed body is not handed to a later one; starting at
    // 1 leaves 0 free to mean "no body".
    BodyId nextId = 1;
    // Frame time not yet simulated, in seconds. Kept as a double so that adding and subtracting
    // small steps loses little to rounding.
    double pending = 0;
    bool stepping = false;

    b2Vec2 ToMeters(Vec2 v) const { return {v.x / unitsPerMeter, v.y / unitsPerMeter}; }
    float ToMeters(float v) const { return v / unitsPerMeter; }
    Vec2 ToUnits(b2Vec2 v) const { return {v.x * unitsPerMeter, v.y * unitsPerMeter}; }

    // Logs a warning that names the attempted operation and returns null for an unknown id;
    // callers must test the result. HasBody and DestroyBody look in the map themselves and stay
    // silent.
    b2Body* Find(BodyId id, const char* what) const {
        const auto it = bodies.find(id);
        if (it != bodies.end()) return it->second;
        Log::Warning(std::string("PhysicsWorld: ") + what + " of unknown body " + std::to_string(id));
        return nullptr;
    }

    // CreateFixture clones the shape, so callers can pass one that lives on their stack. Input
    // must already be validated, as nothing is checked here and the result is always true.
    bool Attach(b2Body* body, const b2Shape& shape, const ShapeDef& s) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = s.density;
        fd.friction = s.friction;
        fd.restitution = s.restitution;
        fd.isSensor = s.sensor;
        body->CreateFixture(&fd);
        return true;
    }

    // A handler that destroys a touching body makes Box2D report the end of that contact at once.
    // That event lands in the fresh queue and goes out after the next fixed step, not in this
    // batch.
    void Dispatch(PhysicsWorld& owner) {
        for (const auto& e : contacts.Take()) (e.began ? owner.contactBegan : owner.contactEnded).Invoke(e.contact);
    }
};

PhysicsWorld::PhysicsWorld(Vec2 gravity, float unitsPerMeter) {
    if (!Finite(unitsPerMeter) || unitsPerMeter <= 0) {
        Log::Warning("PhysicsWorld: units per metre must be positive, using 1");
        unitsPerMeter = 1;
    }
    // The scale is settled before Impl is built because Impl divides gravity by it: -980 units/s²
    // at 100 units per metre becomes -9.8 inside.
    if (!Finite(gravity)) gravity = {};
    m = std::make_unique<Impl>(gravity, unitsPerMeter);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (Finite(gravity)) m->world.SetGravity(m->ToMeters(gravity));
}

Vec2 PhysicsWorld::Gravity() const { return m->ToUnits(m->world.GetGravity()); }

float PhysicsWorld::UnitsPerMeter() const { return m->unitsPerMeter; }

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // Checked before an id is taken or Box2D is called, so a refused definition changes nothing
    // and returns 0.
    if (!Finite(def.position) || !Finite(def.angle) || !Finite(def.velocity) || !Finite(def.angularVelocity) ||
        !Finite(def.linearDamping) || !Finite(def.angularDamping) || !Finite(def.gravityScale)) {
        Log::Warning("PhysicsWorld: body definition holds a non-finite number, no body made");
        return 0;
    }
    const BodyId id = m->nextId++;
    b2BodyDef bd;
    bd.type = ToBox2D(def.type);
    bd.position = m->ToMeters(def.position);
    bd.angle = def.angle * kDegToRad;
    bd.linearVelocity = m->ToMeters(def.velocity);
    bd.angularVelocity = def.angularVelocity * kDegToRad;
    // Negative damping would add speed instead of removing it, so it is raised to 0.
    bd.linearDamping = def.linearDamping < 0 ? 0 : def.linearDamping;
    bd.angularDamping = def.angularDamping < 0 ? 0 : def.angularDamping;
    bd.gravityScale = def.gravityScale;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    bd.userData.pointer = Pack(id, def.userData);
    m->bodies[id] = m->world.CreateBody(&bd);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    const auto it = m->bodies.find(id);
    if (it == m->bodies.end()) return;
    // Box2D ends the body's touching contacts inside this call, while its user-data word can still
    // be read. Those events wait in the queue until a fixed step dispatches them.
    m->world.DestroyBody(it->second);
    m->bodies.erase(it);
}

bool PhysicsWorld::HasBody(BodyId id) const { return m->bodies.contains(id); }

std::size_t PhysicsWorld::BodyCount() const { return m->bodies.size(); }

bool PhysicsWorld::AddCircle(BodyId id, float radius, const ShapeDef& s, Vec2 offset) {
    b2Body* body = m->Find(id, "circle");
    if (!body) return false;
    if (!Finite(radius) || radius <= 0 || !Finite(offset) || !ValidShapeDef(s)) {
        Log::Warning("PhysicsWorld: invalid circle on body " + std::to_string(id));
        return false;
    }
    b2CircleShape circle;
    circle.m_radius = m->ToMeters(radius);
    circle.m_p = m->ToMeters(offset);
    return m->Attach(body, circle, s);
}

bool PhysicsWorld::AddBox(BodyId id, Vec2 halfSize, const ShapeDef& s, Vec2 offset, float angle) {
    b2Body* body = m->Find(id, "box");
    if (!body) return false;
    const b2Vec2 half = m->ToMeters(halfSize);
    // Compared in metres, since the slop is a solver length. The lower bound also rejects zero and
    // negative sizes: at 100 units per metre a slop of 0.005 m refuses half sizes under 0.5 units.
    if (!Finite(half.x) || !Finite(half.y) || half.x < b2_linearSlop || half.y < b2_linearSlop ||
        !Finite(offset) || !Finite(angle) || !ValidShapeDef(s)) {
        Log::Warning("PhysicsWorld: invalid box on body " + std::to_string(id));
        return false;
    }
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, m->ToMeters(offset), angle * kDegToRad);
    return m->Attach(body, box, s);
}

bool PhysicsWorld::AddPolygon(BodyId id, std::span<const Vec2> points, const ShapeDef& s) {
    b2Body* body = m->Find(id, "polygon");
    if (!body) return false;
    // Converted before the hull is built, because the weld distance and the minimum area are both
    // in metres.
    std::vector<Vec2> meters;
    bool finite = ValidShapeDef(s);
    for (Vec2 p : points) {
        finite = finite && Finite(p);
        const b2Vec2 q = m->ToMeters(p);
        meters.push_back({q.x, q.y});
    }
    // Non-finite points skip the hull: a NaN would break the ordering that its sort depends on.
    const std::vector<Vec2> hull = finite ? ConvexHull::Of(meters, b2_linearSlop) : std::vector<Vec2>{};
    // The upper limit applies to the points passed in, not to the hull, so nine points are refused
    // even if their hull has four corners. The area test catches slivers that still have three
    // corners.
    if (points.size() > b2_maxPolygonVertices || hull.size() < 3 ||
        ConvexHull::Area(hull) < b2_linearSlop * b2_linearSlop) {
        Log::Warning("PhysicsWorld: polygon on body " + std::to_string(id) +
                     " needs 3 to 8 points spanning an area");
        return false;
    }
    std::vector<b2Vec2> vertices;
    for (Vec2 p : hull) vertices.emplace_back(p.x, p.y);
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
    return m->Attach(body, polygon, s);
}

bool PhysicsWorld::AddChain(BodyId id, std::span<const Vec2> points, bool loop, const ShapeDef& s) {
    b2Body* body = m->Find(id, "chain");
    if (!body) return false;
    std::vector<b2Vec2> vertices;
    bool valid = ValidShapeDef(s);
    for (Vec2 p : points) {
        valid = valid && Finite(p);
        vertices.push_back(m->ToMeters(p));
    }
    const auto tooClose = [](b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop; };
    // A loop given with its first point repeated at the end.
    if (loop && vertices.size() > 1 && tooClose(vertices.front(), vertices.back())) vertices.pop_back();
    // Only neighbours are compared, so a chain may come back to an earlier place later on.
    for (std::size_t i = 1; valid && i < vertices.size(); ++i) valid = !tooClose(vertices[i - 1], vertices[i]);
    if (!valid || vertices.size() < (loop ? 3u : 2u)) {
        Log::Warning("PhysicsWorld: chain on body " + std::to_string(id) + " needs distinct consecutive points");
        return false;
    }
    b2ChainShape chain;
    const auto count = static_cast<int32>(vertices.size());
    if (loop) {
        chain.CreateLoop(vertices.data(), count);
    } else {
        // Ghost vertices straight on at both ends: the chain ends as a plain edge.
        const b2Vec2 prev = vertices[0] + (vertices[0] - vertices[1]);
        // For an end running from (1,0) to (2,0) this gives (3,0). The size check above guarantees
        // the two points that both ghosts need.
        const b2Vec2 next = vertices[count - 1] + (vertices[count - 1] - vertices[count - 2]);
        chain.CreateChain(vertices.data(), count, prev, next);
    }
    return m->Attach(body, chain, s);
}

// The body's origin, which need not be its centre of mass. An unknown id is logged and gives a
// default vector, so callers who must tell the two apart should ask HasBody.
Vec2 PhysicsWorld::Position(BodyId id) const {
    const b2Body* b = m->Find(id, "position");
    return b ? m->ToUnits(b->GetPosition()) : Vec2{};
}

float PhysicsWorld::Angle(BodyId id) const {
    const b2Body* b = m->Find(id, "angle");
    // Box2D does not wrap the angle, so a body that has turned once from 0 reads about 360, not 0.
    return b ? b->GetAngle() * kRadToDeg : 0.0f;
}

Vec2 PhysicsWorld::Velocity(BodyId id) const {
    const b2Body* b = m->Find(id, "velocity");
    return b ? m->ToUnits(b->GetLinearVelocity()) : Vec2{};
}

float PhysicsWorld::AngularVelocity(BodyId id) const {
    const b2Body* b = m->Find(id, "angular velocity");
    return b ? b->GetAngularVelocity() * kRadToDeg : 0.0f;
}

BodyType PhysicsWorld::Type(BodyId id) const {
    const b2Body* b = m->Find(id, "type");
    // An unknown body reads as Static, which is also a valid answer for a real one.
    return b ? FromBox2D(b->GetType()) : BodyType::Static;
}

int PhysicsWorld::UserData(BodyId id) const {
    b2Body* b = m->Find(id, "user data");
    return b ? UserDataOf(b) : 0;
}

void PhysicsWorld::SetTransform(BodyId id, Vec2 position, float angle) {
    b2Body* b = m->Find(id, "set transform");
    if (b && Finite(position) && Finite(angle)) b->SetTransform(m->ToMeters(position), angle * kDegToRad);
}

void PhysicsWorld::SetPosition(BodyId id, Vec2 position) {
    b2Body* b = m->Find(id, "set position");
    // Passes the current angle back in radians, so moving a body does not round its rotation
    // through degrees.
    if (b && Finite(position)) b->SetTransform(m->ToMeters(position), b->GetAngle());
}

void PhysicsWorld::SetVelocity(BodyId id, Vec2 velocity) {
    b2Body* b = m->Find(id, "set velocity");
    if (b && Finite(velocity)) b->SetLinearVelocity(m->ToMeters(velocity));
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float degreesPerSecond) {
    b2Body* b = m->Find(id, "set angular velocity");
    if (b && Finite(degreesPerSecond)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void PhysicsWorld::ApplyImpulse(BodyId id, Vec2 impulse) {
    b2Body* b = m->Find(id, "impulse");
    // Impulse carries one factor of length, so it scales like a velocity: 500 kg·units/s at 100
    // units per metre is 5 kg·m/s. `true` wakes a sleeping body, which would otherwise ignore the
    // push.
    if (b && Finite(impulse)) b->ApplyLinearImpulseToCenter(m->ToMeters(impulse), true);
}

void PhysicsWorld::SetUserData(BodyId id, int userData) {
    b2Body* b = m->Find(id, "set user data");
    // The word is written whole, so the id has to be packed in again. Events already queued keep
    // the user data they were reported with.
    if (b) b->GetUserData().pointer = Pack(id, userData);
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    b2Body* b = m->Find(id, "enable");
    // Disabling makes Box2D drop the body's contacts, so their end events are queued and go out
    // after the next fixed step.
    if (b) b->SetEnabled(enabled);
}

int PhysicsWorld::Step(float dt) {
    // `stepping` turns a call from inside a contact or `stepped` handler into a no-op, as a nested
    // run would consume the same pending time.
    if (m->stepping || !Finite(dt) || dt <= 0) return 0;
    m->stepping = true;
    m->pending += dt;
    int steps = 0;
    // The epsilon keeps a frame of exactly kFixedStep from missing its step to rounding.
    while (m->pending + 1e-7 >= kFixedStep && steps < kMaxStepsPerCall) {
        // 8 velocity and 3 position iterations. The step length is constant, so results do not
        // depend on how frame time is cut up: 0.04 s runs two steps and carries about 0.0067 s.
        m->world.Step(kFixedStep, 8, 3);
        m->pending -= kFixedStep;
        ++steps;
        // Contacts go out before `stepped`, and both before the next solver step, so changes made
        // by handlers already count in that step.
        m->Dispatch(*this);
        stepped.Invoke();
    }
    // A whole step left over means the cap was hit, and the backlog is dropped so that later
    // frames need not catch up: 0.5 s runs 20 steps and discards the remaining 0.17 s or so.
    if (m->pending >= kFixedStep) m->pending = 0;
    // The epsilon can start a step slightly early and leave a tiny negative remainder.
    if (m->pending < 0) m->pending = 0;
    m->stepping = false;
    return steps;
}

float PhysicsWorld::Pending() const { return static_cast<float>(m->pending); }

} // namespace engine
