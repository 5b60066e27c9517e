/*
 * Checks PhysicsWorld through its public interface, with positions in world units and angles in
 * degrees. Tests create bodies, attach shapes, advance time with Step() and compare the resulting
 * motion and the contact events collected by handlers. Step() cuts the time it is given into fixed
 * steps and carries the remainder over, which several tests rely on to get results independent of
 * the frame rate. Others cover handlers that change the world while events are delivered, and bad
 * input that must be refused without stopping the simulation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Fills in the fields the tests vary and leaves the rest at their defaults. A test that needs
// another one, such as bullet, sets it on the result.
BodyDef Body(BodyType type, Vec2 position = {}, int userData = 0, Vec2 velocity = {}) {
    BodyDef d;
    d.type = type;
    d.position = position;
    d.userData = userData;
    d.velocity = velocity;
    return d;
}

ShapeDef Bouncy(float restitution, float friction = 0.2f) {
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

ShapeDef Dense(float density) {
    ShapeDef s;
    s.density = density;
    return s;
}

// Two distinct tags let a test tell ball from ground by user data alone, even after a body is
// gone.
constexpr int kBallTag = 7;
constexpr int kGroundTag = 3;

// A world in canvas-like units: 100 units to the metre, gravity 9.8 m/s².
class World : public ::testing::Test {
protected:
    // Y points up, so falling lowers y.
    World() : world({0, -980}, 100) {}

    BodyId Ball(Vec2 at, float radius = 20, ShapeDef shape = {}) {
        const BodyId id = world.CreateBody(Body(BodyType::Dynamic, at, kBallTag));
        // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
        // function that returns an id.
        EXPECT_TRUE(world.AddCircle(id, radius, shape));
        return id;
    }
    // The size is given as half extents: the default box spans 600 by 40 units and its top face
    // lies at y = 20.
    BodyId Ground(Vec2 at = {0, 0}, Vec2 halfSize = {300, 20}) {
        const BodyId id = world.CreateBody(Body(BodyType::Static, at, kGroundTag));
        EXPECT_TRUE(world.AddBox(id, halfSize));
        return id;
    }
    void RunSeconds(float seconds, float dt = 1.0f / 60.0f) {
        // Rounding matters because 1/60 is not exact in a float and truncation could lose a frame.
        // 2 s gives 120 calls and 0.1 s gives 6.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }

    PhysicsWorld world;
};

} // namespace

TEST_F(World, BallFallsOntoAStaticBoxAndTheContactNamesBoth) {
    const BodyId ground = Ground();
    const BodyId ball = Ball({0, 300});
    std::vector<PhysicsContact> began;
    world.contactBegan.Add(engine::noOwner, [&](const PhysicsContact& c) { began.push_back(c); });

    // Six steps of free fall cover only 5 to 6 of the 260 units between the start and first touch
    // at y = 40, so no contact may be reported yet.
    RunSeconds(0.1f);
    EXPECT_TRUE(began.empty());
    EXPECT_LT(world.Position(ball).y, 300);
    RunSeconds(2);

    ASSERT_EQ(began.size(), 1u);
    const PhysicsContact& c = began[0];
    // The test does not assume which body is reported as A, so it picks the sides by id.
    const bool ballFirst = c.bodyA == ball;
    EXPECT_EQ(ballFirst ? c.bodyB : c.bodyA, ground);
    EXPECT_EQ(ballFirst ? c.userDataA : c.userDataB, kBallTag);
    EXPECT_EQ(ballFirst ? c.userDataB : c.userDataA, kGroundTag);
    EXPECT_FALSE(c.sensor);
    // At rest on the top face: box top 20 plus radius 20 (and the solver's skin of a unit).
    EXPECT_NEAR(world.Position(ball).y, 40, 2);
    EXPECT_NEAR(world.Velocity(ball).y, 0, 1);
}

TEST_F(World, StepRunsWholeFixedStepsAndCarriesTheRest) {
    // With 60 fixed steps to the second, the first 1/120 s is only carried over and the second
    // completes one step. 0.05 s is then worth three.
    EXPECT_EQ(world.Step(1.0f / 120), 0);
    EXPECT_EQ(world.Step(1.0f / 120), 1);
    EXPECT_EQ(world.Step(0.05f), 3);
    EXPECT_LT(world.Pending(), PhysicsWorld::kFixedStep);
    // Ten seconds would be 600 steps. The call stops at its cap and discards the rest, so a long
    // stall is not made up for in later frames.
    EXPECT_EQ(world.Step(10), PhysicsWorld::kMaxStepsPerCall);
    EXPECT_EQ(world.Pending(), 0);
    // Times that are zero, negative or NaN run nothing. A NaN added to the carried time would stay
    // there and spoil each later sum.
    EXPECT_EQ(world.Step(0), 0);
    EXPECT_EQ(world.Step(-1), 0);
    EXPECT_EQ(world.Step(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(PhysicsWorldSteps, TrajectoryDoesNotDependOnTheFrameRate) {
    const auto fall = [](float dt, int frames) {
        PhysicsWorld world({0, -980}, 100);
        const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {0, 500}, 0, {50, 0}));
        world.AddCircle(ball, 10);
        for (int i = 0; i < frames; ++i) world.Step(dt);
        return world.Position(ball);
    };
    const Vec2 at60 = fall(1.0f / 60, 60);
    const Vec2 at30 = fall(1.0f / 30, 30);
    // Exact equality holds because both runs make the same 60 fixed steps, taken one or two per
    // call. At 50 units/s, one second also puts x at 50.
    EXPECT_EQ(at60, at30);
    EXPECT_NEAR(at60.x, 50, 0.5);
}

TEST_F(World, HandlersMayDestroyBodiesAndLaterEventsStillNameThem) {
    Ground();
    const BodyId ball = Ball({0, 100});
    std::vector<PhysicsContact> ended;
    // Removes the ball while the event that names it is still being delivered. Its removal ends
    // the contact, and that later event must still carry the ball's tag.
    world.contactBegan.Add(engine::noOwner, [&](const PhysicsContact& c) { world.DestroyBody(c.bodyA == ball ? c.bodyA : c.bodyB); });
    world.contactEnded.Add(engine::noOwner, [&](const PhysicsContact& c) { ended.push_back(c); });
    RunSeconds(2);
    EXPECT_FALSE(world.HasBody(ball));
    EXPECT_EQ(world.BodyCount(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].userDataA == kBallTag || ended[0].userDataB == kBallTag);
    world.DestroyBody(ball); // twice is harmless
}

TEST_F(World, SensorsReportButDoNotStopBodies) {
    const BodyId gate = world.CreateBody(Body(BodyType::Static, {}, 42));
    ASSERT_TRUE(world.AddBox(gate, {100, 10}, Sensor()));
    const BodyId ball = Ball({0, 200});
    int began = 0, ended = 0;
    world.contactBegan.Add(engine::noOwner, [&](const PhysicsContact& c) {
        // The comparison yields 0 or 1, so only sensor contacts that involve the gate are counted.
        began += c.sensor && (c.userDataA == 42 || c.userDataB == 42);
    });
    world.contactEnded.Add(engine::noOwner, [&](const PhysicsContact&) { ++ended; });
    RunSeconds(1.5f);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    // In 1.5 s of free fall the ball drops about 0.5 × 980 × 2.25 = 1100 units, so it ends far
    // below -200 unless the gate held it.
    EXPECT_LT(world.Position(ball).y, -200);
}

TEST_F(World, RestitutionMakesABallBounce) {
    Ground();
    const BodyId lively = Ball({-100, 200}, 20, Bouncy(0.9f));
    const BodyId dull = Ball({100, 200}, 20, Bouncy(0));
    float highestAfterBounce = 0;
    bool bounced = false;
    for (int i = 0; i < 120; ++i) {
        world.Step(1.0f / 60);
        // Heights count only after the ball has first moved upwards. Otherwise the starting height
        // of 200 would already satisfy the check.
        bounced = bounced || world.Velocity(lively).y > 0;
        if (bounced) highestAfterBounce = std::max(highestAfterBounce, world.Position(lively).y);
    }
    // The drop from 200 to the resting height of 40 is 160 units. Keeping 0.9 of the speed returns
    // 0.81 of that, about 130, for a peak near 170, so 120 leaves room for losses in the solver.
    EXPECT_GT(highestAfterBounce, 120);
    EXPECT_NEAR(world.Position(dull).y, 40, 2);
}

TEST_F(World, ChainEdgesCollideOnTheirRightHandSide) {
    const BodyId floorRtl = world.CreateBody(Body(BodyType::Static));
    // The order of the points decides which side is solid. Going from right to left, the
    // right-hand side is up, so these chains hold a ball from above; the left-to-right chain faces
    // down and lets one through.
    ASSERT_TRUE(world.AddChain(floorRtl, std::vector<Vec2>{{300, 0}, {250, 0}, {150, 0}}, false));
    ASSERT_TRUE(world.AddChain(floorRtl, std::vector<Vec2>{{-150, 0}, {-250, 0}, {-350, 0}}, false));
    const BodyId floorLtr = world.CreateBody(Body(BodyType::Static));
    ASSERT_TRUE(world.AddChain(floorLtr, std::vector<Vec2>{{-50, 0}, {50, 0}}, false));

    // This ball lands on a chain's last segment, from 250 to 150, and the next one on an inner
    // point shared by two segments, so both ends and joints are tested.
    const BodyId heldRight = Ball({200, 100}, 10);
    const BodyId heldLeft = Ball({-250, 100}, 10);
    const BodyId through = Ball({0, 100}, 10);
    RunSeconds(2);
    EXPECT_NEAR(world.Position(heldRight).y, 10, 2);
    EXPECT_NEAR(world.Position(heldLeft).y, 10, 2);
    EXPECT_LT(world.Position(through).y, -100);
}

TEST_F(World, ClockwiseLoopKeepsABallInside) {
    const BodyId box = world.CreateBody(Body(BodyType::Static));
    // Walked clockwise, each edge has the inside of the square on its right, which is the solid
    // side. The first point is repeated at the end to close the loop.
    const std::vector<Vec2> clockwise = {{-100, 100}, {100, 100}, {100, -100}, {-100, -100}, {-100, 100}};
    ASSERT_TRUE(world.AddChain(box, clockwise, true, Bouncy(1)));
    BodyDef def = Body(BodyType::Dynamic, {}, 0, {700, 450});
    // At (700, 450) the ball moves about 832 units/s, or nearly 14 units per step. That is more
    // than its radius of 10, so checking for overlap only at the end of a step could miss a wall.
    def.bullet = true;
    const BodyId ball = world.CreateBody(def);
    world.AddCircle(ball, 10, Bouncy(1, 0));
    for (int i = 0; i < 300; ++i) {
        world.Step(1.0f / 60);
        const Vec2 p = world.Position(ball);
        ASSERT_LE(std::fabs(p.x), 100) << "frame " << i;
        ASSERT_LE(std::fabs(p.y), 100) << "frame " << i;
    }
}

TEST_F(World, BodyStateRoundTripsInWorldUnitsAndDegrees) {
    const BodyId ball = Ball({0, 0}, 50); // 0.5 m: mass pi / 4 kg
    // Without gravity, the velocities set below stay constant and the expected positions are plain
    // products.
    world.SetGravity({0, 0});
    EXPECT_EQ(world.Gravity(), Vec2(0, 0));
    world.SetTransform(ball, {120, -30}, 90);
    EXPECT_NEAR(world.Position(ball).x, 120, 1e-3);
    EXPECT_NEAR(world.Position(ball).y, -30, 1e-3);
    EXPECT_NEAR(world.Angle(ball), 90, 1e-3);
    // Unlike SetTransform, this moves the body without changing its angle.
    world.SetPosition(ball, {5, 6});
    EXPECT_NEAR(world.Angle(ball), 90, 1e-3);

    // The impulse is mass times world units per second, so mass × 200 gives a body at rest a speed
    // of 200 units/s.
    const float mass = std::numbers::pi_v<float> * 0.25f;
    world.ApplyImpulse(ball, {mass * 200, 0});
    EXPECT_NEAR(world.Velocity(ball).x, 200, 1e-2);
    world.SetVelocity(ball, {0, -60});
    world.SetAngularVelocity(ball, 180);
    RunSeconds(0.5f);
    // Half a second at -60 units/s takes y from 6 to -24, and at 180 degrees/s the angle goes from
    // 90 to 180.
    EXPECT_NEAR(world.Position(ball).y, 6 - 30, 0.1);
    EXPECT_NEAR(world.Angle(ball), 180, 0.1);
    EXPECT_NEAR(world.AngularVelocity(ball), 180, 1e-3);

    world.SetUserData(ball, 99);
    EXPECT_EQ(world.UserData(ball), 99);
    EXPECT_EQ(world.Type(ball), BodyType::Dynamic);
}

TEST_F(World, KinematicAndDisabledBodiesIgnoreGravity) {
    // A kinematic body moves by its own velocity alone: 100 units/s for one second brings it to y
    // = 100.
    const BodyId lift = world.CreateBody(Body(BodyType::Kinematic, {}, 0, {0, 100}));
    world.AddBox(lift, {50, 5});
    const BodyId parked = Ball({300, 300});
    world.SetEnabled(parked, false);
    RunSeconds(1);
    EXPECT_NEAR(world.Position(lift).y, 100, 0.5);
    // A disabled body is not simulated at all, so its position is compared exactly. It starts to
    // fall once enabled again.
    EXPECT_EQ(world.Position(parked), Vec2(300, 300));
    world.SetEnabled(parked, true);
    RunSeconds(0.5f);
    EXPECT_LT(world.Position(parked).y, 300);
}

TEST_F(World, DegenerateShapesAndUnknownBodiesAreRefusedNotFatal) {
    qvtest::LogCapture log;
    const BodyId body = world.CreateBody();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // In order: no points, too few, all on one line, a triangle only 0.1 unit across, nine points
    // whose hull has just four corners, and a NaN coordinate.
    const std::vector<std::vector<Vec2>> badPolygons = {
        {},
        {{0, 0}, {10, 0}},
        {{0, 0}, {10, 0}, {20, 0}},
        {{0, 0}, {0.1f, 0}, {0, 0.1f}},
        {{0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, 5}, {1, 2}, {2, 1}, {3, 3}, {4, 4}},
        {{0, 0}, {nan, 0}, {0, 10}},
    };
    for (const auto& p : badPolygons) EXPECT_FALSE(world.AddPolygon(body, p)) << p.size() << " points";
    const std::vector<std::vector<Vec2>> badChains = {{}, {{0, 0}}, {{0, 0}, {0, 0}}, {{0, 0}, {10, 0}, {10, 0}}};
    for (const auto& c : badChains) EXPECT_FALSE(world.AddChain(body, c, false));
    // Once the repeated closing point is set aside, this loop has two distinct points and encloses
    // nothing. The loop with three, further down, is accepted.
    EXPECT_FALSE(world.AddChain(body, std::vector<Vec2>{{0, 0}, {10, 0}, {0, 0}}, true));
    EXPECT_FALSE(world.AddBox(body, {0, 10}));
    EXPECT_FALSE(world.AddCircle(body, -1));
    EXPECT_FALSE(world.AddCircle(body, 5, Dense(-1)));
    EXPECT_FALSE(world.AddCircle(body, nan));
    EXPECT_FALSE(world.AddCircle(12345, 5));
    // Body id 0 is the failure result, so a valid body never has it.
    EXPECT_EQ(world.CreateBody(Body(BodyType::Dynamic, {nan, 0})), 0);
    // Queries on an unknown id return a default value, and setters called with one do nothing.
    EXPECT_EQ(world.Position(12345), Vec2());
    world.SetVelocity(12345, {1, 1});
    world.SetTransform(body, {nan, 0}, 0);
    EXPECT_EQ(world.Position(body), Vec2());
    // Six polygons, four chains and seven single refusals give at least 17 log entries. It is a
    // lower bound, so extra warnings do not fail the test.
    EXPECT_GE(log.Count(), badPolygons.size() + badChains.size() + 7);

    // Repeated and interior points are dropped; the hull is what collides.
    const std::vector<Vec2> messy = {{0, 0}, {40, 0}, {40, 0}, {20, 10}, {40, 40}, {0, 40}};
    // These six points reduce to the corners of a 40 by 40 square.
    EXPECT_TRUE(world.AddPolygon(body, messy));
    EXPECT_TRUE(world.AddChain(body, std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true));
    // Stepping afterwards shows that the accepted shapes work in the solver and that the refused
    // ones left nothing harmful behind.
    world.Step(0.1f);
}

TEST(PhysicsWorldSteps, SteppedFollowsEveryFixedStepSoRuleDrivenBodiesKeepPace) {
    // A kinematic target moved 8 units per step by a rule, with a ball falling past it.
    const auto run = [](float dt, int frames) {
        PhysicsWorld world({0, -980}, 100);
        const BodyId target = world.CreateBody(Body(BodyType::Kinematic));
        world.AddBox(target, {10, 10});
        int steps = 0;
        // The handler runs once per fixed step, not once per Step() call, so one second always
        // moves the target 60 × 8 = 480 units.
        world.stepped.Add(engine::noOwner, [&] {
            ++steps;
            world.SetPosition(target, world.Position(target) + Vec2{8, 0});
        });
        int ran = 0;
        for (int i = 0; i < frames; ++i) ran += world.Step(dt);
        EXPECT_EQ(steps, ran);
        return world.Position(target).x;
    };
    EXPECT_NEAR(run(1.0f / 60, 60), 480, 0.01);
    EXPECT_NEAR(run(1.0f / 30, 30), 480, 0.01);
    // Four calls of 0.25 s need 15 fixed steps each, so this also requires kMaxStepsPerCall to be
    // at least 15. A lower cap would discard time and leave the target short.
    EXPECT_NEAR(run(0.25f, 4), 480, 0.01);
}
