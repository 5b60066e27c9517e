/*
 * Tests single tweens from creation to end: the values they reach, how delays, loops and callbacks
 * are timed, what the handle can do, and what happens when a target is destroyed. The suite names
 * are aliases of one fixture, so these tests start from a reset engine with OutQuad as the default
 * curve. Most create a tween, advance frames with Run and compare the result with a value computed
 * by hand. Generic tweens read and write local variables through a getter and a setter, which lets
 * timing be tested without a transform.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/CatmullRomPath.h"

using namespace engine;

namespace {

using TweenEnds = TweenFixture;

// The parent at (100, 50) tells world and local moves apart: reaching (10, 20) in the world means
// a local position of (10 - 100, 20 - 50) = (-90, -30).
TEST_F(TweenEnds, TransformTweensReachTheirEndValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({100, 50, 0});
    go->SetParent(parent);

    Tweens::DOMove(tr(), {10, 20, 0}, 0.5f);
    Tweens::DOScale(tr(), 2.0f, 0.3f);
    Tweens::DOSize(tr(), {40, 30}, 0.2f);
    // Outlasts the longest of the three tweens, which run side by side on the same transform.
    Run(0.6f);
    ExpectNear(tr().position(), {10, 20, 0});
    ExpectNear(tr().localPosition(), {-90, -30, 0});
    ExpectNear(tr().localScale(), {2, 2, 2});
    EXPECT_EQ(tr().size(), (Vec2{40, 30}));

    Tweens::DOLocalMove(tr(), {1, 2, 3}, 0.5f);
    Run(0.6f);
    ExpectNear(tr().localPosition(), {1, 2, 3});
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "finished tweens are dropped";
}

TEST_F(TweenEnds, ValueHalfwayFollowsTheEase) {
    tr().SetLocalPosition({0, 0, 0});
    Tweens::DOLocalMoveX(tr(), 100, 1.0f).SetEase(Ease::Linear);
    Tweens::DOLocalMoveY(tr(), 100, 1.0f); // the default curve
    // OutBack is past its end at half time, so the scale is 1 + 2 * 1.0877, about 3.175, and must
    // not be clamped to 3.
    Tweens::DOScaleX(tr(), 3, 1.0f).SetEase(Ease::OutBack);
    Run(0.5f);
    EXPECT_NEAR(tr().localPosition().x, 50, 0.01f);
    EXPECT_NEAR(tr().localPosition().y, 75, 0.01f) << "OutQuad by default";
    EXPECT_NEAR(tr().localScale().x, 1 + 2 * 1.0876975f, 1e-3f);
    EXPECT_EQ(tr().localScale().y, 1) << "one axis only";
}

// Angles are in degrees, and the expected ones are not wrapped into 0..360.
struct RotateCase {
    float start, end;
    RotateMode mode;
    float halfway, final;
};

// Fast takes the shorter turn: 350 to 10 is a difference of -340, which becomes +20, so the tween
// passes 360 and stops at 370. FastBeyond360 keeps the full two turns, and Add treats the second
// angle as an offset, 30 + 90 = 120.
TEST_F(TweenEnds, RotationModes) {
    const RotateCase cases[] = {
        {350, 10, RotateMode::Fast, 360, 370},      // the short way over 360
        {10, 350, RotateMode::Fast, 0, -10},        // and back under 0
        {0, 720, RotateMode::FastBeyond360, 360, 720},
        {30, 90, RotateMode::Add, 75, 120},
    };
    for (const auto& c : cases) {
        tr().SetLocalRotation(c.start);
        Tweens::DOLocalRotate(tr(), c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(tr().localRotation(), c.halfway, 0.01f) << c.start << " -> " << c.end;
        // Runs 1.1 s in total, so the tween is over before the next case sets its own start angle.
        Run(0.6f);
        EXPECT_NEAR(tr().localRotation(), c.final, 0.01f) << c.start << " -> " << c.end;
    }
}

// Two hops in 1 s take 0.5 s each, so the first peaks at 0.25 s with height 30 and touches down at
// 0.5 s, while x moves evenly throughout.
TEST_F(TweenEnds, JumpArcsAndLands) {
    tr().SetPosition({0, 0, 0});
    Tweens::DOJump(tr(), {100, 0, 0}, 30, 2, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    ExpectNear(tr().position(), {25, 30, 0}, 0.01f); // top of the first hop
    Run(0.25f);
    ExpectNear(tr().position(), {50, 0, 0}, 0.01f); // lands between hops
    Run(0.6f);
    ExpectNear(tr().position(), {100, 0, 0});
}

TEST_F(TweenEnds, PathPassesThroughItsPoints) {
    tr().SetLocalPosition({0, 0, 0});
    // Symmetric around the middle point, so constant speed puts it there halfway.
    Tweens::DOLocalPath(tr(), {{50, 50, 0}, {100, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // The wide margin allows for the path being measured approximately; the end point below is
    // held to the normal one.
    ExpectNear(tr().localPosition(), {50, 50, 0}, 0.5f);
    Run(0.6f);
    ExpectNear(tr().localPosition(), {100, 0, 0});
}

TEST(CatmullRomPath, WalksAtConstantSpeed) {
    // Points unevenly spaced: a parameter per segment would rush the long one.
    const CatmullRomPath path({{0, 0, 0}, {20, 30, 0}, {200, 40, 0}});
    ExpectNear(path.Evaluate(0), {0, 0, 0});
    ExpectNear(path.Evaluate(1), {200, 40, 0});
    constexpr int kSteps = 20;
    const float step = path.Length() / kSteps;
    // Cuts the path into 20 equal shares of its parameter and expects each to cover a twentieth of
    // the length. The 5 % margin is needed because a straight chord is a little shorter than the
    // curve it spans.
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 a = path.Evaluate(static_cast<float>(i) / kSteps);
        const Vec3 b = path.Evaluate(static_cast<float>(i + 1) / kSteps);
        EXPECT_NEAR((b - a).Length(), step, step * 0.05f) << "step " << i;
    }
    // Paths too short to have a direction still give a value: a single point stays put, and an
    // empty list yields the origin.
    ExpectNear(CatmullRomPath({{3, 4, 0}}).Evaluate(0.5f), {3, 4, 0});
    ExpectNear(CatmullRomPath(std::vector<Vec3>{}).Evaluate(0.5f), {0, 0, 0});
}

TEST_F(TweenEnds, GenericValuesAndFade) {
    float fill = 0;
    Color color{1, 0, 0, 1};
    Vec2 scroll{0, 1};
    // The target only ties the tween's life to an object; the values live in the locals captured
    // by reference.
    Tweens::To(target(), [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f);
    Tweens::To(target(), [&] { return scroll; }, [&](Vec2 v) { scroll = v; }, Vec2{1, 0}, 0.5f);
    Tweens::ToAlpha(target(), [&] { return color; }, [&](Color c) { color = c; }, 0.0f, 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(fill, 1);
    EXPECT_EQ(scroll, (Vec2{1, 0}));
    EXPECT_EQ(color, (Color{1, 0, 0, 0})) << "only the alpha fades";

    // Starts from the faded red (1, 0, 0, 0), so halfway to opaque blue the red, blue and alpha
    // channels all read 0.5.
    Tweens::To(target(), [&] { return color; }, [&](Color c) { color = c; }, Color{0, 0, 1, 1}, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
}

TEST_F(TweenEnds, RelativeAndFrom) {
    tr().SetLocalPosition({10, 0, 0});
    // Relative makes 5 an offset from the start value, 10 + 5 = 15.
    Tweens::DOLocalMoveX(tr(), 5, 0.5f).SetRelative();
    Run(0.6f);
    EXPECT_FLOAT_EQ(tr().localPosition().x, 15);

    tr().SetLocalScale(1.0f);
    // From turns the tween round: it plays from 0.8 back to the scale the object had, 1.0. The
    // value is applied during the call, so no frame shows the old scale first.
    Tweens::DOScale(tr(), 0.8f, 0.25f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(tr().localScale().x, 0.8f) << "jumps to the from value at once";
    Run(0.3f);
    EXPECT_FLOAT_EQ(tr().localScale().x, 1.0f);
}

TEST_F(TweenEnds, StartValueIsReadWhenTheTweenStarts) {
    float v = 0;
    Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.2f);
    v = 5; // changed during the delay
    Run(0.8f);
    // The tween starts at 0.5 s from 5, and at 1 s it is halfway to 10, which is 7.5. Reading the
    // start at creation would give 5 instead.
    EXPECT_NEAR(v, 7.5f, 0.01f);
}

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, DelayHoldsValueAndStart) {
    float v = 0;
    int starts = 0;
    Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
        .SetDelay(0.3f)
        .SetEase(Ease::Linear)
        .OnStart([&] { ++starts; });
    // Ends exactly on the delay, when neither the value nor the start callback may have moved yet.
    Run(0.3f);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(starts, 0);
    Run(0.25f);
    EXPECT_EQ(starts, 1);
    // 0.25 s of the 0.5 s duration has passed since the delay, so the delay does not eat into the
    // tween.
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(starts, 1);
}

struct LoopCase {
    LoopType type;
    int loops;
    float at;       // seconds after start; one loop lasts 1 s
    float expected; // from 0 to 10, linear
};

// Restart at 1.25 s is a quarter into its second loop, 2.5, while Yoyo is a quarter of the way
// back, 7.5. Incremental adds a full distance per loop, so 1.5 s gives 10 + 5 = 15 and three loops
// end at 30. An even number of Yoyo loops ends at the start value, an odd number at the end value.
// In the endless Yoyo, loop 100 counted from zero is even and so runs forward.
TEST_F(TweenTiming, Loops) {
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f},  {LoopType::Restart, 3, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 1.25f, 7.5f},     {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},     {LoopType::Incremental, 3, 1.5f, 15.0f},
        {LoopType::Incremental, 3, 5.0f, 30}, {LoopType::Yoyo, -1, 100.25f, 2.5f},
        {LoopType::Restart, -1, 55.5f, 5.0f},
    };
    for (const auto& c : cases) {
        // Drops whatever the previous case left running, such as an endless tween whose callbacks
        // refer to that pass's own v.
        Engine::Reset();
        float v = 0;
        Tween t = Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
                      .SetLoops(c.loops, c.type)
                      .SetEase(Ease::Linear);
        // Quarter seconds add up exactly, so loop boundaries fall where expected.
        for (int i = 0; i < static_cast<int>(c.at * 4); ++i) Engine::Get().Tick(0.25f);
        EXPECT_NEAR(v, c.expected, 0.02f) << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at "
                                          << c.at;
        // One loop lasts 1 s, so the loop count is also the second at which the tween ends.
        EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < c.loops) << "at " << c.at;
    }
}

TEST_F(TweenTiming, YoyoPlaysTheCurveBackwards) {
    float v = 0;
    Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    Run(1.25f);
    // A quarter into the way back is the curve at 0.75, which is 0.9375. Easing the return as a
    // new move from 1 to 0 would give 1 - 0.4375 = 0.5625.
    EXPECT_NEAR(v, EvaluateEase(Ease::OutQuad, 0.75f), 1e-3f);
}

TEST_F(TweenTiming, CallbacksPerLoopAndAtTheEnd) {
    float v = 0;
    std::vector<std::string> log;
    int updates = 0;
    Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)
        .SetLoops(3)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Run(1.0f);
    // Start fires once, not per loop, and kill follows complete even when the tween ends by
    // itself.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
    EXPECT_NEAR(updates, 30, 1) << "one per frame while playing";
}

// Needs one frame to finish: the tick both applies the end value and reports completion, with no
// division by the zero duration showing up as a bad scale.
TEST_F(TweenTiming, ZeroDurationAppliesTheEndAtOnce) {
    tr().SetLocalScale(1.0f);
    bool done = false;
    Tweens::DOScale(tr(), 0.0f, 0).OnComplete([&] { done = true; });
    Engine::Get().Tick(kDt);
    EXPECT_EQ(tr().localScale().x, 0);
    EXPECT_TRUE(done);
}

TEST_F(TweenTiming, DelayedCallAndFloat) {
    int calls = 0;
    float last = -1;
    Tweens::DelayedCall(noOwner, 0.5f, [&] { ++calls; });
    Tweens::Float(noOwner, 10, 20, 1.0f, [&](float v) { last = v; }).SetEase(Ease::Linear);
    // Stops one frame short of the delayed call; the float tween is then at 10 + 10 * 0.49 = 14.9.
    Run(0.49f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(last, 14.9f, 0.01f);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
    Run(2.0f);
    // The long extra run shows that the delayed call does not repeat.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(last, 20);
}

using TweenControl = TweenFixture;

TEST_F(TweenControl, KillStopsWhereItIsAndTheHandleGoesInert) {
    tr().SetLocalPosition({0, 0, 0});
    bool completed = false, killed = false;
    Tween t = Tweens::DOLocalMoveX(tr(), 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    // Callbacks can still be added through a stored handle after the tween was created.
    t.OnKill([&] { killed = true; });
    Run(0.5f);
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(killed);
    Run(1.0f);
    EXPECT_NEAR(tr().localPosition().x, 50, 0.01f);
    EXPECT_FALSE(completed);

    // An old handle never reaches the tween that reuses its place.
    Tween next = Tweens::DOLocalMoveX(tr(), 0, 1.0f);
    t.Kill();
    // Every call on the dead handle is ignored, so neither the kill nor the new settings reach the
    // tween created after it.
    t.SetLoops(5).SetDelay(3);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(next == t);
    EXPECT_EQ(next.Duration(), 1.0f);
}

// Complete and Kill(true) both apply the final value and run the completion callback without
// waiting for a frame. The final value respects loops: the two-loop yoyo gives 0, and an endless
// tween, which has no last loop, goes to its end value 4.
TEST_F(TweenControl, CompleteAndKillWithCompleteJumpToTheEnd) {
    int completes = 0;
    Tween a = Tweens::DOScale(tr(), 3.0f, 1.0f).OnComplete([&] { ++completes; });
    Run(0.1f);
    a.Complete();
    EXPECT_EQ(tr().localScale().x, 3);
    EXPECT_FALSE(a.IsActive());

    Tween b = Tweens::DOLocalMoveY(tr(), 7, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
    b.Kill(true);
    EXPECT_EQ(tr().localPosition().y, 0) << "a yoyo of two loops ends where it began";
    EXPECT_EQ(completes, 2);

    Tween c = Tweens::DOLocalMoveX(tr(), 4, 1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    c.Complete();
    EXPECT_EQ(tr().localPosition().x, 4);
    EXPECT_EQ(completes, 3);
    a.Complete(); // inert
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenControl, PauseHoldsTheTween) {
    float v = 0;
    Tween t = Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.2f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // The paused second must not count: the tween resumes at 0.2 and after 0.3 s more stands at
    // 0.5.
    Run(1.0f);
    EXPECT_NEAR(v, 0.2f, 1e-3f);
    t.Play();
    Run(0.3f);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}

TEST_F(TweenControl, KillByTargetTouchesOnlyThatTarget) {
    GameObject* other = GameObject::Create("other");
    Tweens::DOScale(tr(), 2.0f, 1.0f);
    Tweens::DOLocalMoveX(tr(), 2.0f, 1.0f);
    Tween keep = Tweens::DOScale(other->transform(), 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(target()));
    // Kill and Complete by target return how many tweens they affected, here the scale and the
    // move but not the other object's tween.
    EXPECT_EQ(Tweens::Kill(target()), 2);
    EXPECT_FALSE(Tweens::IsTweening(target()));
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens::Complete(other->ref()), 1);
    EXPECT_EQ(other->transform().localScale().x, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// Callbacks run while the tweens are being updated, so ending the current tween or starting a new
// one from inside them must not upset that update. The three tweens cover completing oneself,
// killing oneself and creating a successor on completion.
TEST_F(TweenControl, CallbacksMayKillCompleteAndStartTweens) {
    float v = 0;
    int chained = 0;
    // Declared ahead of the tween so that the callback can capture the handle; it is assigned
    // before the first frame calls it.
    Tween self;
    self = Tweens::To(noOwner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([&] {
        if (v > 0.3f) self.Complete();
    });
    Tween killer = Tweens::To(noOwner, [&] { return 0.f; }, [](float) {}, 1.0f, 1.0f);
    killer.OnUpdate([&] { killer.Kill(); });
    Tweens::DOScale(tr(), 2.0f, 0.1f).OnComplete([&] {
        Tweens::DOScale(tr(), 1.0f, 0.1f).OnComplete([&] { ++chained; });
    });
    Run(0.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(killer.IsActive());
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(tr().localScale().x, 1);
}

TEST_F(TweenControl, ResetKillsEverythingSilently) {
    int calls = 0;
    Tween t = Tweens::DOScale(tr(), 2.0f, 1.0f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Run(0.1f);
    // A reset runs neither the completion nor the kill callback, unlike an explicit Kill, and the
    // old handle goes inert.
    Engine::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    Run(2.0f);
    EXPECT_EQ(calls, 0);
}

using DestroyedTarget = TweenFixture;

TEST_F(DestroyedTarget, TweenStopsTouchingADestroyedObject) {
    int calls = 0;
    Tween t = Tweens::DOLocalMoveX(tr(), 100, 1.0f).OnComplete([&] { ++calls; }).OnUpdate([&] {
        ++calls;
        ASSERT_FALSE(go->IsDestroyed());
    });
    Run(0.2f);
    const int before = calls;
    // Destroy takes effect only at the end of a frame, so the object is still there for one more
    // update; that is the one extra call expected below. The completion callback shares the
    // counter, so it would show up there too.
    GameObject::Destroy(go);
    Run(2.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, before + 1) << "the frame of the destroy still updates; nothing after";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(DestroyedTarget, ChildOfADestroyedObjectIsLeftAlone) {
    auto* child = GameObject::Create("child", go);
    Tween t = Tweens::DOScale(child->transform(), 2.0f, 1.0f);
    // Destroying the parent takes the child along, so a tween on the child must end although the
    // child was not destroyed by name.
    GameObject::DestroyImmediate(go);
    Run(0.1f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(DestroyedTarget, TweenForAnAlreadyDestroyedObjectIsInert) {
    Ref<GameObject> gone = go->ref();
    Transform& t = tr();
    GameObject::DestroyImmediate(go);
    Tween tw = Tweens::DOScale(t, 2.0f, 1.0f).SetLoops(-1).OnComplete([] { FAIL(); });
    EXPECT_FALSE(tw.IsActive());
    // A reference to a destroyed object matches no tween, so the count is 0.
    EXPECT_EQ(Tweens::Kill(gone), 0);
    float v = 0;
    // The same holds for a generic tween: with a dead target it is refused on creation and v keeps
    // its value.
    Tween generic = Tweens::To(gone, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
    EXPECT_FALSE(generic.IsActive());
    Run(0.5f);
    EXPECT_EQ(v, 0);
}

// SetTarget adds a target: the tween dies with whichever goes first, and
// Kill finds it through any of them.
TEST_F(DestroyedTarget, AddedTargetsAreKeptAndTheFirstToGoEndsTheTween) {
    const struct {
        const char* name;
        bool destroyChild; // else the panel the tween was also tied to
    } cases[] = {{"the moved child goes", true}, {"the panel goes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* panel = GameObject::Create("panel");
        GameObject* child = GameObject::Create("child", go);
        int completions = 0;
        // The tween now has two targets, the child it moves and the panel added here, and the
        // checks below find it through either.
        Tween t = Tweens::DOLocalMoveX(child->transform(), 10, 1.0f).SetTarget(panel).OnComplete([&] { ++completions; });
        EXPECT_TRUE(Tweens::IsTweening(panel->ref()));
        EXPECT_TRUE(Tweens::IsTweening(child->ref()));
        Run(0.2f);
        GameObject::Destroy(c.destroyChild ? child : panel);
        // Lasts beyond the 1 s duration, so a tween that had survived would have completed and
        // been counted.
        Run(1.5f);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(completions, 0);
        // Removes the object that was left, so the next case starts without it.
        GameObject::Destroy(c.destroyChild ? panel : child);
        Run(0.1f);
    }
    GameObject* panel = GameObject::Create("panel");
    // Adding noOwner afterwards neither clears nor replaces the panel, so killing by the panel
    // still finds the tween.
    Tween t = Tweens::DOScale(tr(), 2.0f, 1.0f).SetTarget(panel).SetTarget(noOwner);
    EXPECT_EQ(Tweens::Kill(panel->ref()), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(DestroyedTarget, ComponentTargetDiesWithItsObject) {
    struct Widget : Component {
        float alpha = 1;
    };
    auto* w = go->AddComponent<Widget>();
    // The getter and setter hold the raw pointer w, so the tween must end when the component goes.
    // Its target is the component, yet destroying the owning object is enough to end it.
    Tween t = Tweens::To(w->ref(), [w] { return w->alpha; }, [w](float a) { w->alpha = a; }, 0.0f, 1.0f);
    Run(0.1f);
    GameObject::Destroy(go);
    Run(1.0f);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
