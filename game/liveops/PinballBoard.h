#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/liveops/BonusType.h"
#include "game/liveops/JackpotSlotMotion.h"

namespace engine {
class PhysicsWorld;
struct PhysicsContact;
} // namespace engine

// The jackpot board as the ball meets it, in board units (the board's own space, origin at
// the top middle, y up): walls, rows of pegs with a turning triangle among them, a spinning
// bar under the drop point, a low tunnel across the middle whose roof has one gap at its top
// (the gap's edges are the bumper zone, a short chute runs down from it) and whose floor slopes
// to a hole under it, ramps that send what falls past the tunnel back under it, and nine bins
// along the floor. The jackpot slot slides inside the tunnel, so the only way to it is through
// the gap, guarded by a big peg: most balls roll off the roof and fall past the tunnel.
//
// It runs on the engine's physics in fixed steps. Every part is closed in: a ball that leaves
// the drop point ends in a bin, however it bounces; a drop also reports the first slot it
// reaches and nothing after.
class PinballBoard {
public:
    static constexpr int kSlots = 10;
    static constexpr int kJackpotSlot = 5;
    // Slot prizes in board order, left to right; the jackpot slot is the sliding one.
    static constexpr std::array<BonusType, kSlots> kSlotPrizes = {
        BonusType::Common, BonusType::Uncommon, BonusType::Unusual,  BonusType::Rare,     BonusType::Legendary,
        BonusType::Jackpot, BonusType::Rare,    BonusType::Unusual,  BonusType::Uncommon, BonusType::Common};

    static constexpr float kHalfWidth = 310, kHeight = 800;
    static constexpr engine::Vec2 kBallStart{0, -20};
    static constexpr float kBallRadius = 12;
    static constexpr float kPegRadius = 7;
    // Where the slot row's own space has its origin; the jackpot track lies at its vectorY.
    static constexpr engine::Vec2 kSlotRowOrigin{0, -320};
    // The ball's centre in this box while touching a wall part speeds the jackpot slot up.
    static constexpr float kBumperHalfWidth = 25, kBumperTop = -460, kBumperBottom = -484;
    static constexpr engine::Vec2 kBarHalfSize{62, 9};
    static constexpr float kTriangleSide = 48;
    static constexpr engine::Vec2 kJackpotHalfSize{8, 4};
    static constexpr int kObstacles = 2;

    PinballBoard();
    ~PinballBoard();
    PinballBoard(const PinballBoard&) = delete;
    PinballBoard& operator=(const PinballBoard&) = delete;

    // The ball back at its start, out of the simulation.
    void Rest();
    // The ball falls from its start.
    void Release();
    bool Falling() const { return falling; }
    // Moves the falling ball to a point of the board (or off it) at this velocity.
    void PlaceBall(engine::Vec2 at, engine::Vec2 velocity = {});
    // Seconds the ball has been falling; 0 at rest.
    float FallSeconds() const { return fallSeconds; }
    // The slot this drop reached, -1 while none.
    int LandedSlot() const { return landedSlot; }
    // The bumper zone has sped the jackpot slot up during this drop.
    bool ChangedSpeed() const { return changedSpeed; }

    // The frame time: whole fixed steps; the obstacles turn and, while `slotMoving`, the
    // jackpot slot slides.
    void Step(float dt);
    bool slotMoving = true;

    engine::Vec2 BallPosition() const;
    // Degrees: 0 the spinning bar, 1 the triangle.
    float ObstacleAngle(int obstacle) const;
    engine::Vec2 ObstaclePosition(int obstacle) const;
    const std::vector<engine::Vec2>& Pegs() const { return pegs; }
    float PegRadius(int peg) const;
    // A slot's centre and half size in board units; the jackpot slot where it is now.
    engine::Vec2 SlotCentre(int slot) const;
    engine::Vec2 SlotHalfSize(int slot) const;
    // The bin dividers, roof and walls as line strips, for drawing.
    const std::vector<std::vector<engine::Vec2>>& Outlines() const { return outlines; }
    JackpotSlotMotion& JackpotSlot() { return motion; }
    const JackpotSlotMotion& JackpotSlot() const { return motion; }
    // Seconds of board time since it was made; the obstacles turn with it.
    double Clock() const { return clock; }

    engine::Action<int> pegTouched;
    // The first slot of a drop only.
    engine::Action<int> slotTouched;

private:
    void Build();
    void AddWalls();
    void AddPegs();
    void AddObstacles();
    void AddSlots();
    void AddOutline(const std::vector<engine::Vec2>& points, bool loop = false);
    void OnContact(const engine::PhysicsContact& contact);
    void OnStepped();
    void TurnObstacles();
    void MoveJackpotSlot();

    std::unique_ptr<engine::PhysicsWorld> world;
    engine::BodyId ball = 0;
    engine::BodyId jackpotBody = 0;
    std::array<engine::BodyId, kObstacles> obstacles{};
    std::vector<engine::Vec2> pegs;
    int guardPeg = -1;
    std::array<engine::Vec2, kSlots> slotCentres{};
    std::array<engine::Vec2, kSlots> slotHalves{};
    std::vector<std::vector<engine::Vec2>> outlines;
    JackpotSlotMotion motion;
    double clock = 0;
    bool falling = false;
    float fallSeconds = 0;
    int landedSlot = -1;
    bool changedSpeed = false;
};
