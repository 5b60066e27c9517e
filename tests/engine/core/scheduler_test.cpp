/*
 * Tests coroutines, named delayed calls and pausing against the engine's virtual clock. Small
 * components record what they did and when, while Frames() and RunFor() move the clock by hand, so
 * the waits need no real time. Several tests end or destroy the owner partway and then check that
 * nothing is left running in the Scheduler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Steps : public Component {
public:
    // Times at which Sequence passed its steps; Sub adds -1 instead, to mark its place between
    // them.
    std::vector<double> stamps;
    Coroutine Sequence() {
        stamps.push_back(Time::time());
        co_await WaitForSeconds(0.5f);
        stamps.push_back(Time::time());
        co_await NextFrame();
        stamps.push_back(Time::time());
        // The outer sequence goes on only after Sub has run to its end.
        co_await Sub();
        stamps.push_back(Time::time());
    }
    Coroutine Sub() {
        co_await WaitForSeconds(0.25f);
        stamps.push_back(-1);
    }
};

class Counter : public Component {
public:
    int calls = 0;
    Counter() {
        RegisterMethod("Tick", [this] { ++calls; });
    }
};

using Scheduling = qvtest::EngineFixture;

TEST_F(Scheduling, CoroutineWaitsFollowTheVirtualClock) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    s->StartCoroutine(s->Sequence());
    ASSERT_EQ(s->stamps.size(), 1u); // ran to its first wait at once
    Frames(60, 0.1f);
    // In steps of 0.1 the 0.5 s wait ends at 0.5 and the next frame is 0.6. Sub's 0.25 s is up at
    // 0.85, which the frame at 0.9 is the first to reach.
    ASSERT_EQ(s->stamps.size(), 5u);
    EXPECT_NEAR(s->stamps[1], 0.5, 1e-6);
    EXPECT_NEAR(s->stamps[2], 0.6, 1e-6);
    EXPECT_EQ(s->stamps[3], -1);
    EXPECT_NEAR(s->stamps[4], 0.9, 1e-6);
}

TEST_F(Scheduling, CoroutinesStopWhenOwnerIsDeactivatedOrDestroyed) {
    GameObject* go = GameObject::Create("s");
    auto* s = go->AddComponent<Steps>();
    s->StartCoroutine(s->Sequence());
    go->SetActive(false);
    Frames(60, 0.1f);
    EXPECT_EQ(s->stamps.size(), 1u);
    // Deactivating ends the coroutine rather than suspending it, which is why it is started afresh
    // after reactivation below.
    EXPECT_EQ(Scheduler::Get().RunningCount(), 0u);

    go->SetActive(true);
    s->StartCoroutine(s->Sequence());
    GameObject::Destroy(go);
    Frames(60, 0.1f);
    // Only the scheduler is asked now, because s was freed along with its object.
    EXPECT_EQ(Scheduler::Get().RunningCount(), 0u);
}

TEST_F(Scheduling, InvokeAndRepeatingByName) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    // 0.55 s falls between the two checks at about 0.5 and 0.6 s.
    c->Invoke("Tick", 0.55f);
    RunFor(0.5f);
    EXPECT_EQ(c->calls, 0);
    RunFor(0.1f);
    EXPECT_EQ(c->calls, 1);
    RunFor(2.0f);
    EXPECT_EQ(c->calls, 1);

    c->calls = 0;
    c->InvokeRepeating("Tick", 1.0f, 0.5f); // at 1.0, 1.5, 2.0, 2.5
    RunFor(2.6f);
    EXPECT_EQ(c->calls, 4);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    c->CancelInvoke("Tick");
    RunFor(2.0f);
    EXPECT_EQ(c->calls, 4);
    EXPECT_FALSE(c->IsInvoking("Tick"));
}

TEST_F(Scheduling, InvokeOfDestroyedOwnerNeverFires) {
    GameObject* go = GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    c->Invoke("Tick", 0.2f);
    GameObject::Destroy(go);
    RunFor(1.0f); // must not touch freed memory (ASan)
    SUCCEED();
}

// A sequence that reads another object through its handle, from a nested
// step: the whole chain ends when that object is gone, whenever it went.
class Watcher : public Component {
public:
    std::vector<std::string> log;
    // The handle is taken by value, so the coroutine keeps its own copy across waits; a reference
    // could outlive what it refers to.
    Coroutine Watch(Ref<Counter> other, bool waitOn) {
        co_await Step(other, waitOn);
        log.push_back("after step");
    }

private:
    Coroutine Step(Ref<Counter> other, bool waitOn) {
        log.push_back("start");
        if (waitOn) {
            // Waits until the condition holds and then hands back the object itself, so no
            // separate check is needed after the wait.
            WaitOn counted(other, [](Counter& c) { return c.calls > 0; });
            Counter& c = co_await counted;
            log.push_back("counted " + std::to_string(c.calls));
        } else {
            co_await WaitForSeconds(0.5f);
            // The object may have gone during the wait, so the handle is resolved only now. If it
            // is gone, this step and the Watch awaiting it both end, and "after step" is never
            // logged.
            Counter& c = co_await Alive(other);
            log.push_back("alive " + std::to_string(c.calls));
        }
    }
};

TEST_F(Scheduling, SequencesReadingAnotherObjectEndWhenItGoes) {
    const struct {
        const char* name;
        bool waitOn;
        int destroyAtFrame; // -1: never; 0: before the sequence starts
        std::vector<std::string> log;
    } cases[] = {
        {"Alive, object kept", false, -1, {"start", "alive 1", "after step"}},
        {"Alive, object gone during the wait", false, 5, {"start"}},
        {"Alive, object gone before the start", false, 0, {"start"}},
        {"WaitOn, object kept", true, -1, {"start", "counted 1", "after step"}},
        {"WaitOn, object gone during the wait", true, 5, {"start"}},
        {"WaitOn, object gone before the start", true, 0, {"start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh engine, so objects and clock time from the previous row do not
        // carry over.
        Engine::Reset();
        GameObject* otherGo = GameObject::Create("other");
        Counter* other = otherGo->AddComponent<Counter>();
        // Fires before the 0.5 s wait is over, so the Alive row finds a count of 1. The rows that
        // destroy at frame 5 need that frame to come before this call.
        other->Invoke("Tick", 0.3f);
        Ref<Counter> ref(other);
        if (c.destroyAtFrame == 0) GameObject::DestroyImmediate(otherGo);
        auto* w = GameObject::Create("watcher")->AddComponent<Watcher>();
        w->StartCoroutine(w->Watch(ref, c.waitOn));
        // Counting starts at 1, so neither -1 nor 0 matches a frame here; 0 was dealt with before
        // the sequence started.
        for (int f = 1; f <= 60; ++f) {
            if (f == c.destroyAtFrame) GameObject::Destroy(otherGo);
            Frames(1);
        }
        EXPECT_EQ(w->log, c.log);
        EXPECT_EQ(Scheduler::Get().RunningCount(), 0u);
    }
}

TEST_F(Scheduling, PauseStopsTheClock) {
    Frames(10, 0.1f);
    const double t = Time::time();
    Engine::Get().SetPaused(true);
    // Frames still run while paused, but they add nothing to the clock.
    Frames(10, 0.1f);
    EXPECT_DOUBLE_EQ(Time::time(), t);
    Engine::Get().SetPaused(false);
    Frames(1, 0.1f);
    EXPECT_NEAR(Time::time(), t + 0.1, 1e-6);
    Frames(1, 5.0f); // a long hitch is clamped like on the phone
    // The 5 s frame is cut down to kMaxDeltaTime, so one long stall cannot make the game leap
    // ahead.
    EXPECT_NEAR(Time::deltaTime(), Engine::kMaxDeltaTime, 1e-6);
}

} // namespace
