/*
 * Checks the track player of SkeletonAnimation: looping, queueing, time scales, clearing and the
 * order of its notifications. SetUp defines four animations by name and length and subscribes to
 * the component's signals, which write into `calls` with the clock time. Tests then set or queue
 * entries on a track, tick the engine, and compare that log with the expected sequence. Entries
 * returned by SetAnimation carry their own signals and time scale besides those of the component.
 */
#include <memory>

#include "AnimFixture.h"
#include "engine/anim/SkeletonAnimation.h"

using namespace engine;

namespace {

class SkeletonTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        skel = go->AddComponent<SkeletonAnimation>();
        skel->DefineAnimation("idle", 0.5f);
        skel->DefineAnimation("walk", 1.0f);
        skel->DefineAnimation("appear", 0.3f);
        skel->DefineAnimation("continued", 0.4f);
        // These listeners hear the entries of every track, so the log shows how notifications of
        // different entries interleave. DefineAnimation gives just a name and a length in seconds,
        // which is all the timing below depends on.
        skel->started.Add(engine::noOwner, [this](TrackEntry& e) { Log("start " + e.animation); });
        skel->completed.Add(engine::noOwner, [this](TrackEntry& e) { Log("complete " + e.animation); });
        skel->ended.Add(engine::noOwner, [this](TrackEntry& e) { Log("end " + e.animation); });
        skel->eventFired.Add(engine::noOwner, [this](TrackEntry&, const std::string& ev) { Log("event " + ev); });
    }
    void Log(std::string what) { calls.emplace_back(std::move(what), Time::time()); }

    SkeletonAnimation* skel = nullptr;
};

TEST_F(SkeletonTest, LoopCompletesAtEveryLoopEnd) {
    auto e = skel->SetAnimation(0, "idle", true);
    ASSERT_TRUE(e);
    int entryCompletes = 0;
    e->completed.Add(engine::noOwner, [&](TrackEntry& t) {
        EXPECT_EQ(t.animation, "idle");
        ++entryCompletes;
    });
    Run(1.25f);
    // A 0.5 s loop ends at 0.5 and 1.0 s within 1.25 s, which leaves 0.25 s into the third pass.
    EXPECT_EQ(entryCompletes, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start idle", "complete idle", "complete idle"}));
    EXPECT_NEAR(calls[2].second, 1.0, 0.015);
    EXPECT_EQ(skel->CurrentAnimation(0), "idle");
    EXPECT_NEAR(e->AnimationTime(), 0.25f, 0.015f);
}

TEST_F(SkeletonTest, OnceCompletesOnceAndHoldsItsLastPose) {
    auto e = skel->SetAnimation(0, "walk", false);
    Run(3.0f);
    // Completing is not ending: no "end walk" appears, and the entry stays current until something
    // replaces or clears it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start walk", "complete walk"}));
    EXPECT_EQ(skel->CurrentAnimation(0), "walk");
    EXPECT_TRUE(e->IsComplete());
}

TEST_F(SkeletonTest, QueuedAnimationFollowsTheEndOfTheOneBefore) {
    skel->SetAnimation(0, "walk", false);
    // A delay of 0 means "when the entry before it ends", here at 1.0 s, not "at once".
    skel->AddAnimation(0, "idle", true, 0);
    Run(0.9f);
    EXPECT_EQ(skel->CurrentAnimation(0), "walk");
    Run(0.2f);
    EXPECT_EQ(skel->CurrentAnimation(0), "idle");
    // On a switch the old entry completes and ends before the new one starts.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start walk", "complete walk", "end walk", "start idle"}));
    EXPECT_NEAR(calls[3].second, 1.0, 0.015);
    EXPECT_NEAR(skel->GetCurrent(0)->trackTime, 0.1f, 0.015f) << "the time past the switch is carried over";
}

struct DelayCase {
    bool firstLoops;
    float delay;
    float switchAt; // seconds
};

TEST_F(SkeletonTest, QueueDelays) {
    const DelayCase cases[] = {
        {false, 0.4f, 0.4f},   // from the start of the one before
        {false, -0.25f, 0.75f}, // before its end
        {true, 0, 1.0f},       // at its next loop end (it loops every 1 s)
        {true, 2.5f, 2.5f},
    };
    for (const auto& c : cases) {
        // Drops the "idle" left by the previous case, so that each delay is measured from a fresh
        // "walk".
        skel->ClearTracks();
        skel->SetAnimation(0, "walk", c.firstLoops);
        skel->AddAnimation(0, "idle", false, c.delay);
        Run(c.switchAt - 0.02f);
        EXPECT_EQ(skel->CurrentAnimation(0), "walk") << "delay " << c.delay;
        Run(0.04f);
        EXPECT_EQ(skel->CurrentAnimation(0), "idle") << "delay " << c.delay;
    }
}

TEST_F(SkeletonTest, AddOnAnEmptyTrackWaitsItsDelay) {
    skel->AddAnimation(1, "appear", false, 0.5f);
    // The entry is current at once, even while it waits. Its 0.3 s begins after the 0.5 s delay,
    // so it completes at 0.8 s, between the two checks at 0.75 and 0.85 s.
    EXPECT_EQ(skel->CurrentAnimation(1), "appear");
    Run(0.75f);
    EXPECT_FALSE(skel->GetCurrent(1)->IsComplete());
    Run(0.1f);
    EXPECT_TRUE(skel->GetCurrent(1)->IsComplete());
    EXPECT_EQ(skel->CurrentAnimation(0), "") << "tracks are separate";
}

TEST_F(SkeletonTest, CompletionHandlerMayStartTheNextAnimation) {
    auto appear = skel->SetAnimation(0, "appear", false);
    // The entry's own listener runs ahead of the component's. Replacing the entry here ends it on
    // the spot, which is why the log has "end appear" but no "complete appear". "continued" starts
    // at 0.3 s and completes once at 0.7 s; its next loop end, 1.1 s, lies beyond the run.
    appear->completed.Add(engine::noOwner, [this](TrackEntry&) { skel->SetAnimation(0, "continued", true); });
    Run(1.0f);
    EXPECT_EQ(skel->CurrentAnimation(0), "continued");
    EXPECT_EQ(Names(), (std::vector<std::string>{"start appear", "end appear", "start continued",
                                                 "complete continued"}))
        << "the replaced entry raises nothing more";
}

TEST_F(SkeletonTest, TimeScalesMultiply) {
    skel->SetTimeScale(2);
    auto e = skel->SetAnimation(0, "walk", false);
    e->timeScale = 1.5f;
    // The scales give 2 * 1.5 = 3, so the 1 s animation takes about 0.333 s: at 0.32 s it has
    // played 0.96 s, at 0.34 s 1.02 s.
    Run(0.32f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start walk"}));
    Run(0.02f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start walk", "complete walk"}));
}

TEST_F(SkeletonTest, ClearTrackEndsTheEntryAndDropsTheQueue) {
    skel->SetAnimation(0, "walk", false);
    skel->AddAnimation(0, "idle", true, 0);
    Run(0.1f);
    skel->ClearTrack(0);
    EXPECT_EQ(skel->GetCurrent(0), nullptr);
    Run(2.0f);
    // Clearing raises "end" for the current entry, but the queued one goes silently, as it had not
    // started.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start walk", "end walk"}));
    skel->ClearTrack(7); // never used: nothing happens
}

TEST_F(SkeletonTest, UnknownAnimationLeavesTheTrackAlone) {
    skel->SetAnimation(0, "idle", true);
    EXPECT_EQ(skel->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(skel->AddAnimation(0, "fly", true, 0), nullptr);
    // A negative track index is refused in the same way as an unknown name: null comes back and
    // nothing is replaced.
    EXPECT_EQ(skel->SetAnimation(-1, "idle", true), nullptr);
    EXPECT_TRUE(Warned("fly"));
    EXPECT_EQ(skel->CurrentAnimation(0), "idle");
}

TEST_F(SkeletonTest, NamedEventsFireAtTheirTimes) {
    skel->DefineEvent("walk", 0, "step_l");
    skel->DefineEvent("walk", 0.5f, "step_r");
    skel->SetAnimation(0, "walk", true);
    Run(1.6f);
    // At the loop point the completion comes first, then the event at time 0 of the new pass. The
    // second "step_r" falls at 1.5 s, just inside the run.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start walk", "event step_l", "event step_r", "complete walk",
                                                 "event step_l", "event step_r"}));
    EXPECT_NEAR(calls[2].second, 0.5, 0.015);
}

TEST_F(SkeletonTest, InactiveObjectDoesNotPlay) {
    auto e = skel->SetAnimation(0, "walk", false);
    go->SetActive(false);
    Run(2.0f);
    EXPECT_FLOAT_EQ(e->trackTime, 0);
    // Activating the object again continues the same entry from where it stood, so the full 1 s is
    // still to play.
    go->SetActive(true);
    Run(1.1f);
    EXPECT_TRUE(e->IsComplete());
}

} // namespace
