#include "game/liveops/PinballBoard.h"

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Ease.h"

using engine::BodyDef;
using engine::BodyId;
using engine::BodyType;
using engine::PhysicsWorld;
using engine::ShapeDef;
using engine::Vec2;

namespace {

// Board units per simulated metre: the board is some 6 m wide, where the solver is at home.
constexpr float kUnitsPerMeter = 100;
constexpr Vec2 kGravity{0, -1400};

// What a body is, in its user data: kind * kKindStep + index.
enum Kind { kWall = 1, kPeg = 2, kObstacle = 3, kSlot = 4, kBall = 5 };
constexpr int kKindStep = 1000;
int Tag(Kind kind, int index = 0) { return kind * kKindStep + index; }
Kind KindOf(int tag) { return static_cast<Kind>(tag / kKindStep); }
int IndexOf(int tag) { return tag % kKindStep; }

// Layout, in board units.
constexpr float kWallThickness = 8;
constexpr float kPegRowTop = -200, kPegRowStep = 48, kPegColumnStep = 62;
constexpr int kPegRows = 6;
// The peg right over the roof's gap is bigger: few balls find their way past it.
constexpr float kGuardRadius = 12.5f;
constexpr float kBarY = -105;
// The tunnel the jackpot slides in: the roof from the gap's edge down to just past the side
// wall, the side walls, and a floor sloping to a hole under the gap.
constexpr Vec2 kRoofTop{17.5f, -478}, kRoofFoot{206, -557};
constexpr float kTunnelHalfWidth = 200;
constexpr Vec2 kTunnelFloorOuter{204, -648}, kTunnelFloorInner{22, -672};
// A short chute down from the gap: a ball that squeezes in falls straight, and fast, across
// the slot's track instead of bouncing along it.
constexpr float kChuteX = 17.5f, kChuteBottom = -520;
// The triangle turns among the pegs; none stand where it sweeps.
constexpr Vec2 kTrianglePos{0, -320};
constexpr float kTriangleClearance = 61;
// Ramps on the outer walls below the tunnel send what falls past it back under it.
constexpr Vec2 kRampTop{PinballBoard::kHalfWidth, -625}, kRampFoot{250, -660};
constexpr float kFloorY = -PinballBoard::kHeight;
constexpr float kDividerTop = -745;
constexpr float kDividerHalfWidth = 3;
constexpr float kBinSensorHalfHeight = 12;
// Two rows of pegs under the tunnel spread what falls past it.
constexpr float kLowRowY[2] = {-695, -730};

// The bar spins three turns and back every 10 s, the triangle half a turn and back every 6 s.
struct Turn {
    float degrees;
    float seconds;
};
constexpr Turn kTurns[PinballBoard::kObstacles] = {{-1080, 5}, {180, 3}};

float TurnAngle(const Turn& turn, double time) {
    const double cycle = std::fmod(time, 2.0 * turn.seconds);
    const double along = cycle < turn.seconds ? cycle / turn.seconds : 2.0 - cycle / turn.seconds;
    return turn.degrees * engine::EvaluateEase(engine::Ease::InOutSine, static_cast<float>(along));
}

ShapeDef Shape(float restitution, float friction = 0.1f) {
    ShapeDef s;
    s.restitution = restitution;
    s.friction = friction;
    return s;
}

ShapeDef Sensor() {
    ShapeDef s;
    s.sensor = true;
    return s;
}

BodyDef Body(BodyType type, Vec2 at, int tag) {
    BodyDef d;
    d.type = type;
    d.position = at;
    d.userData = tag;
    return d;
}

// Nine bins of one width in board order, the jackpot slot left out.
constexpr int kBins = PinballBoard::kSlots - 1;
constexpr float kBinWidth = 2 * PinballBoard::kHalfWidth / kBins;
float BinLeft(int bin) { return -PinballBoard::kHalfWidth + kBinWidth * static_cast<float>(bin); }

int SlotOfBin(int bin) { return bin < PinballBoard::kJackpotSlot ? bin : bin + 1; }

} // namespace

PinballBoard::PinballBoard() : world(std::make_unique<PhysicsWorld>(kGravity, kUnitsPerMeter)) {
    world->contactBegan.Add(engine::noOwner, [this](const engine::PhysicsContact& c) { OnContact(c); });
    world->stepped.Add(engine::noOwner, [this] { OnStepped(); });
    Build();
    Rest();
}

PinballBoard::~PinballBoard() = default;

void PinballBoard::Build() {
    AddWalls();
    AddPegs();
    AddObstacles();
    AddSlots();
    BodyDef def = Body(BodyType::Dynamic, kBallStart, Tag(kBall));
    def.bullet = true;
    ball = world->CreateBody(def);
    world->AddCircle(ball, kBallRadius, Shape(0.45f));
}

void PinballBoard::AddOutline(const std::vector<Vec2>& points, bool loop) {
    outlines.push_back(points);
    if (loop) outlines.back().push_back(points.front());
}

// A static bar from a to b of the wall thickness, drawn as its outline.
static void AddBar(PhysicsWorld& world, BodyId body, Vec2 a, Vec2 b, float thickness, const ShapeDef& shape) {
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    world.AddBox(body, {length / 2, thickness / 2}, shape, (a + b) * 0.5f, angle);
}

void PinballBoard::AddWalls() {
    const BodyId walls = world->CreateBody(Body(BodyType::Static, {}, Tag(kWall)));
    const float w = kHalfWidth;
    // Walked clockwise, so the ball stays inside.
    const std::vector<Vec2> frame = {{-w, 0}, {w, 0}, {w, kFloorY}, {-w, kFloorY}};
    world->AddChain(walls, frame, true, Shape(0.3f));
    AddOutline(frame, true);

    const ShapeDef solid = Shape(0.3f);
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [side](Vec2 p) { return Vec2{side * p.x, p.y}; };
        const Vec2 wallTop = at({kTunnelHalfWidth, kRoofFoot.y}), wallFoot = at({kTunnelHalfWidth, kTunnelFloorOuter.y});
        for (const auto& [a, b] : {std::pair{at(kRoofTop), at(kRoofFoot)}, std::pair{wallTop, wallFoot},
                                   std::pair{at(kTunnelFloorOuter), at(kTunnelFloorInner)},
                                   std::pair{at(kRampTop), at(kRampFoot)}}) {
            AddBar(*world, walls, a, b, kWallThickness, solid);
            AddOutline({a, b});
        }
        const Vec2 chuteTop = at({kChuteX, kRoofTop.y}), chuteFoot = at({kChuteX, kChuteBottom});
        AddBar(*world, walls, chuteTop, chuteFoot, kWallThickness, solid);
        AddOutline({chuteTop, chuteFoot});
    }
    for (int bin = 1; bin < kBins; ++bin) {
        const Vec2 top{BinLeft(bin), kDividerTop}, foot{BinLeft(bin), kFloorY};
        AddBar(*world, walls, top, foot, 2 * kDividerHalfWidth, solid);
        // A round top, so that no ball can rest on it.
        world->AddCircle(walls, kDividerHalfWidth + 1, solid, top);
        AddOutline({top, foot});
    }
}

void PinballBoard::AddPegs() {
    for (int row = 0; row < kPegRows; ++row) {
        const float y = kPegRowTop - kPegRowStep * static_cast<float>(row);
        // The last row has a peg right over the roof's gap.
        const bool centred = (kPegRows - 1 - row) % 2 == 0;
        const float first = centred ? 0 : kPegColumnStep / 2;
        for (float x = first; x < kHalfWidth - 60; x += kPegColumnStep) {
            const Vec2 d = Vec2{x, y} - kTrianglePos;
            if (d.x * d.x + d.y * d.y < kTriangleClearance * kTriangleClearance) continue;
            if (row == kPegRows - 1 && x == 0) guardPeg = static_cast<int>(pegs.size());
            pegs.push_back({x, y});
            if (x > 0) pegs.push_back({-x, y});
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (const int bin : {1, 2, 3}) pegs.push_back({side * (BinLeft(bin) + kBinWidth / 2), kLowRowY[0]});
        for (const int bin : {1, 2, 3}) pegs.push_back({side * BinLeft(bin), kLowRowY[1]});
    }
    for (size_t i = 0; i < pegs.size(); ++i) {
        const BodyId peg = world->CreateBody(Body(BodyType::Static, pegs[i], Tag(kPeg, static_cast<int>(i))));
        world->AddCircle(peg, PegRadius(static_cast<int>(i)), Shape(0.5f));
    }
}

void PinballBoard::AddObstacles() {
    obstacles[0] = world->CreateBody(Body(BodyType::Kinematic, {0, kBarY}, Tag(kObstacle, 0)));
    world->AddBox(obstacles[0], kBarHalfSize, Shape(0.4f));
    obstacles[1] = world->CreateBody(Body(BodyType::Kinematic, kTrianglePos, Tag(kObstacle, 1)));
    const float r = kTriangleSide / std::numbers::sqrt3_v<float>;
    std::vector<Vec2> corners;
    for (int k = 0; k < 3; ++k) {
        const float a = std::numbers::pi_v<float> / 2 + static_cast<float>(k) * 2 * std::numbers::pi_v<float> / 3;
        corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
    world->AddPolygon(obstacles[1], corners, Shape(0.4f));
}

void PinballBoard::AddSlots() {
    for (int bin = 0; bin < kBins; ++bin) {
        const int slot = SlotOfBin(bin);
        slotCentres[static_cast<size_t>(slot)] = {BinLeft(bin) + kBinWidth / 2, kFloorY + kBinSensorHalfHeight};
        slotHalves[static_cast<size_t>(slot)] = {kBinWidth / 2 - kDividerHalfWidth, kBinSensorHalfHeight};
        const BodyId body =
            world->CreateBody(Body(BodyType::Static, slotCentres[static_cast<size_t>(slot)], Tag(kSlot, slot)));
        world->AddBox(body, slotHalves[static_cast<size_t>(slot)], Sensor());
    }
    slotHalves[kJackpotSlot] = kJackpotHalfSize;
    jackpotBody = world->CreateBody(Body(BodyType::Kinematic, SlotCentre(kJackpotSlot), Tag(kSlot, kJackpotSlot)));
    world->AddBox(jackpotBody, kJackpotHalfSize, Sensor());
}

void PinballBoard::Rest() {
    falling = false;
    fallSeconds = 0;
    landedSlot = -1;
    changedSpeed = false;
    world->SetEnabled(ball, false);
    world->SetTransform(ball, kBallStart, 0);
    world->SetVelocity(ball, {});
    world->SetAngularVelocity(ball, 0);
}

void PinballBoard::Release() {
    Rest();
    world->SetEnabled(ball, true);
    falling = true;
}

void PinballBoard::PlaceBall(Vec2 at, Vec2 velocity) {
    world->SetPosition(ball, at);
    world->SetVelocity(ball, velocity);
}

void PinballBoard::Step(float dt) { world->Step(dt); }

void PinballBoard::OnStepped() {
    clock += PhysicsWorld::kFixedStep;
    if (falling) fallSeconds += PhysicsWorld::kFixedStep;
    TurnObstacles();
    if (slotMoving) MoveJackpotSlot();
}

// Each obstacle is put where its turn says and given the speed that takes it to the next
// step's angle, so the ball meets a turning body, not one that jumps.
void PinballBoard::TurnObstacles() {
    for (int i = 0; i < kObstacles; ++i) {
        const BodyId body = obstacles[static_cast<size_t>(i)];
        const float now = TurnAngle(kTurns[i], clock);
        const float next = TurnAngle(kTurns[i], clock + PhysicsWorld::kFixedStep);
        world->SetTransform(body, world->Position(body), now);
        world->SetAngularVelocity(body, (next - now) / PhysicsWorld::kFixedStep);
    }
}

void PinballBoard::MoveJackpotSlot() {
    motion.Step();
    world->SetPosition(jackpotBody, SlotCentre(kJackpotSlot));
}

void PinballBoard::OnContact(const engine::PhysicsContact& c) {
    const bool ballA = KindOf(c.userDataA) == kBall, ballB = KindOf(c.userDataB) == kBall;
    if (ballA == ballB || !falling) return;
    const int other = ballA ? c.userDataB : c.userDataA;
    switch (KindOf(other)) {
    case kPeg: pegTouched.Invoke(IndexOf(other)); break;
    case kSlot:
        if (landedSlot >= 0) break;
        landedSlot = IndexOf(other);
        slotTouched.Invoke(landedSlot);
        break;
    default: {
        const Vec2 at = BallPosition();
        if (!changedSpeed && std::abs(at.x) < kBumperHalfWidth && at.y < kBumperTop && at.y > kBumperBottom) {
            changedSpeed = true;
            motion.ChangeSpeed();
        }
        break;
    }
    }
}

float PinballBoard::PegRadius(int peg) const { return peg == guardPeg ? kGuardRadius : kPegRadius; }

Vec2 PinballBoard::BallPosition() const { return world->Position(ball); }

float PinballBoard::ObstacleAngle(int obstacle) const {
    return obstacle >= 0 && obstacle < kObstacles ? world->Angle(obstacles[static_cast<size_t>(obstacle)]) : 0;
}

Vec2 PinballBoard::ObstaclePosition(int obstacle) const {
    return obstacle == 0 ? Vec2{0, kBarY} : kTrianglePos;
}

Vec2 PinballBoard::SlotCentre(int slot) const {
    if (slot == kJackpotSlot) return kSlotRowOrigin + Vec2{motion.x, JackpotSlotMotion::vectorY};
    return slot >= 0 && slot < kSlots ? slotCentres[static_cast<size_t>(slot)] : Vec2{};
}

Vec2 PinballBoard::SlotHalfSize(int slot) const {
    return slot >= 0 && slot < kSlots ? slotHalves[static_cast<size_t>(slot)] : Vec2{};
}
