/*
 * Feeds pointer and back key events and checks what a system sees of them during a frame, then
 * checks the mapping between window pixels and canvas units. Events wait in Input until the next
 * frame runs, where the recorder's Update copies the flags and the position. The press flag is
 * cleared again by the time that frame returns, so the tests judge the recorded copy. Input keeps
 * static state, and the window size is therefore put back to 720 x 1280.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// What game code would see if it looked at the input during the frame.
struct Seen {
    bool held, down, up, back;
    Vec2 pos;
};

class Recorder final : public IFrameSystem {
public:
    void Update(float) override {
        seen.push_back({Input::PointerHeld(), Input::PointerDownThisFrame(), Input::PointerUpThisFrame(),
                        Input::BackKeyThisFrame(), Input::PointerPosition()});
    }
    std::vector<Seen> seen;
};

class InputFrames : public qvtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine gets a pointer to a member of this fixture, so TearDown has to remove it
        // before the fixture is destroyed.
        Engine::Get().AddSystem(&recorder);
    }
    void TearDown() override {
        Engine::Get().RemoveSystem(&recorder);
        EngineFixture::TearDown();
        Input::SetWindowSize(720, 1280);
    }
    // The reference points into a vector that grows with each frame and may move, so callers that
    // run further frames keep a copy.
    const Seen& Frame() {
        Frames(1);
        return recorder.seen.back();
    }
    Recorder recorder;
};

} // namespace

TEST_F(InputFrames, PressAndReleaseFlagsLastOneFrame) {
    Input::FeedPointerDown(10, 20);
    const Seen pressed = Frame();
    EXPECT_TRUE(pressed.held);
    EXPECT_TRUE(pressed.down);
    EXPECT_FALSE(pressed.up);
    EXPECT_EQ(pressed.pos, Vec2(10, 20));
    EXPECT_FALSE(Input::PointerDownThisFrame());

    Input::FeedPointerMove(30, 40);
    const Seen dragging = Frame();
    EXPECT_TRUE(dragging.held);
    EXPECT_FALSE(dragging.down);
    EXPECT_EQ(dragging.pos, Vec2(30, 40));

    Input::FeedPointerUp(35, 45);
    const Seen released = Frame();
    EXPECT_FALSE(released.held);
    EXPECT_TRUE(released.up);
    EXPECT_EQ(released.pos, Vec2(35, 45));

    const Seen idle = Frame();
    EXPECT_FALSE(idle.held || idle.down || idle.up);
}

TEST_F(InputFrames, TapWithinOneFrameShowsBothEdges) {
    Input::FeedPointerDown(1, 2);
    Input::FeedPointerUp(1, 2);
    const Seen tap = Frame();
    EXPECT_TRUE(tap.down);
    EXPECT_TRUE(tap.up);
    EXPECT_FALSE(tap.held);
}

// An up event counts only if a down event came before it.
TEST_F(InputFrames, ReleaseWithoutPressIsNoTap) {
    Input::FeedPointerUp(5, 5);
    EXPECT_FALSE(Frame().up);
}

TEST_F(InputFrames, BackKeyCountsForOneFrame) {
    Input::FeedBackKey();
    EXPECT_TRUE(Frame().back);
    EXPECT_FALSE(Frame().back);
}

TEST_F(InputFrames, EngineResetDropsAHeldPointer) {
    Input::FeedPointerDown(1, 1);
    Engine::Reset();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerDownThisFrame());
}

TEST(InputCanvas, WindowPixelsMapOntoTheCentredCanvasWithYUp) {
    struct Case {
        int w, h;
        Vec2 pixel, canvas;
    };
    // At 1920 x 1080 the scale is 1080 / 1280 = 0.84375, so the 720 units of width cover 607.5
    // pixels. The left edge then lies 303.75 pixels left of the window's centre.
    const Case cases[] = {
        {720, 1280, {0, 0}, {-360, 640}},
        {720, 1280, {720, 1280}, {360, -640}},
        {720, 1280, {360, 640}, {0, 0}},
        {360, 640, {90, 160}, {-180, 320}},
        // Wider than tall: the canvas is scaled to the height and centred.
        {1920, 1080, {960, 540}, {0, 0}},
        {1920, 1080, {960 - 303.75f, 0}, {-360, 640}},
    };
    for (const auto& c : cases) {
        Input::SetWindowSize(c.w, c.h);
        const Vec2 got = Input::WindowToCanvas(c.pixel);
        EXPECT_NEAR(got.x, c.canvas.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.canvas.y, 1e-3) << c.w << "x" << c.h;
        const Vec2 back = Input::CanvasToWindow(got);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
    EXPECT_EQ(Input::WindowSize(), Vec2(1920, 1080));
    // Sizes below 1 are raised to 1, which keeps the scale from becoming zero.
    Input::SetWindowSize(0, -5);
    EXPECT_EQ(Input::WindowSize(), Vec2(1, 1));
    Input::SetWindowSize(720, 1280);
    EXPECT_EQ(Input::CanvasSize(), Vec2(720, 1280));
}
