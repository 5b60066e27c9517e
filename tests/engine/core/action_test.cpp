/*
 * Pins down how Action delivers a raise when its subscribers, their owners or the event itself
 * change. Handlers are added with an owner, with noOwner, or through a Subscription handle, and
 * the tests count which of them a raise reaches. The central rule is that a raise works from the
 * list as it stood at the start but skips entries that have since gone. Frames() matters here
 * because GameObject::Destroy only takes effect when the frame ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Events = qvtest::EngineFixture;

TEST_F(Events, HandlersOfDestroyedOwnersAreSkippedAndDropped) {
    Action<int> changed;
    GameObject* kept = GameObject::Create("kept");
    GameObject* gone = GameObject::Create("gone");
    // Owned memory: ASan reports the call if a dead owner's handler runs.
    auto keptSeen = std::make_shared<std::vector<int>>();
    std::vector<int>* goneSeen = new std::vector<int>;
    changed.Add(kept, [keptSeen](int v) { keptSeen->push_back(v); });
    changed.Add(gone, [goneSeen](int v) { goneSeen->push_back(v); });
    changed.Invoke(1);
    EXPECT_EQ(goneSeen->size(), 1u);

    GameObject::Destroy(gone);
    // Destroy only queues the object, so a frame has to pass before the owner is really gone. The
    // vector is freed after that, which turns a stray later call into a use of freed memory.
    Frames(1);
    delete goneSeen;
    // The dead owner's handler is already out of the count before the next raise.
    EXPECT_EQ(changed.Count(), 1u);
    changed.Invoke(2);
    EXPECT_EQ(*keptSeen, (std::vector<int>{1, 2}));

    // An owner that was already gone (or never there) never subscribes.
    EXPECT_EQ(changed.Add(nullptr, [](int) { ADD_FAILURE(); }), 0);
    // An empty handle is refused like a null pointer, and token 0 is the sign of refusal.
    EXPECT_EQ(changed.Add(Ref<GameObject>{}, [](int) { ADD_FAILURE(); }), 0);
    changed.Invoke(3);
}

TEST_F(Events, ScopedSubscriptionEndsWithItsHandle) {
    // Held by pointer so that the event can be destroyed below while a handle to it still exists.
    auto changed = std::make_unique<Action<>>();
    int calls = 0;
    {
        Subscription sub = changed->Subscribe([&] { ++calls; });
        changed->Invoke();
        Subscription moved = std::move(sub);
        // The subscription now belongs to moved alone, so leaving the scope ends it once.
        EXPECT_FALSE(sub.Active());
        EXPECT_TRUE(moved.Active());
        changed->Invoke();
    }
    changed->Invoke();
    // One call came through sub and one through moved; the raise after the scope reached nobody.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(changed->Empty());

    // A handle may outlive its event.
    Subscription late = changed->Subscribe([&] { ++calls; });
    changed.reset();
    EXPECT_FALSE(late.Active());
    late.Reset();
}

// Each case: handler "a" runs first and does something to "b" (subscribed
// after it), then the event is raised twice. Which raises reach "b"?
TEST_F(Events, ARaiseCallsThoseThereAtItsStartThatAreStillThere) {
    struct Case {
        const char* name;
        // Receives both ways of ending b's subscription, though a case fills only one: bToken
        // stays 0 when scoped is true, and bSub stays inactive otherwise.
        std::function<void(Action<>&, GameObject* bOwner, Action<>::Token bToken, Subscription& bSub)> a;
        bool scoped;        // b subscribed through a handle rather than an owner
        int bCallsFirst;    // in the raise during which "a" acted
        int bCallsInAll;    // after the second raise
    };
    const Case cases[] = {
        {"nothing happens", [](Action<>&, GameObject*, Action<>::Token, Subscription&) {}, false, 1, 2},
        {"b removed by token", [](Action<>& e, GameObject*, Action<>::Token t, Subscription&) { e.Remove(t); },
         false, 0, 0},
        {"b's owner destroyed now",
         [](Action<>&, GameObject* o, Action<>::Token, Subscription&) { GameObject::DestroyImmediate(o); }, false, 0,
         0},
        {"b's owner queued for destruction (lives to the frame's end)",
         [](Action<>&, GameObject* o, Action<>::Token, Subscription&) { GameObject::Destroy(o); }, false, 1, 2},
        {"b's handle reset", [](Action<>&, GameObject*, Action<>::Token, Subscription& s) { s.Reset(); }, true, 0,
         0},
        {"all cleared", [](Action<>& e, GameObject*, Action<>::Token, Subscription&) { e.Clear(); }, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Action<> event;
        GameObject* bOwner = GameObject::Create("b");
        int bCalls = 0;
        Action<>::Token bToken = 0;
        Subscription bSub;
        bool acted = false;
        int aCalls = 0;
        // Captured by reference because bToken and bSub are only filled in further down; the
        // handler reads them when the event is raised. Adding it before b makes it run first.
        event.Add(noOwner, [&] {
            ++aCalls;
            // Only the first raise acts. Acting again would hand bOwner to the case a second time,
            // after it may have been destroyed.
            if (acted) return;
            acted = true;
            c.a(event, bOwner, bToken, bSub);
        });
        if (c.scoped)
            bSub = event.Subscribe([&] { ++bCalls; });
        else
            bToken = event.Add(bOwner, [&] { ++bCalls; });
        event.Invoke();
        EXPECT_EQ(bCalls, c.bCallsFirst);
        // No frame has passed since the first raise, so an owner merely queued for destruction
        // still gets this call, giving 2 in all.
        event.Invoke();
        EXPECT_EQ(bCalls, c.bCallsInAll);
        // Lets a queued destruction finish before the next case starts.
        Frames(1);
    }
}

TEST_F(Events, HandlersAddedOrRemovingThemselvesDuringARaise) {
    Action<> event;
    std::vector<std::string> calls;
    Action<>::Token self = 0;
    // self is captured by reference and gets its token when Add returns, before any raise can read
    // it.
    self = event.Add(noOwner, [&] {
        calls.push_back("once");
        event.Remove(self);
        // This runs after the handler has removed itself, so its captures must stay alive until it
        // returns.
        event.Add(noOwner, [&] { calls.push_back("added"); });
    });
    event.Add(noOwner, [&] { calls.push_back("after"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after"}));
    event.Invoke();
    // The handler added during the first raise joins at the end of the list, so it runs after
    // "after".
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after", "after", "added"}));
}

TEST_F(Events, AHandlerMayDestroyTheObjectHoldingTheEvent) {
    struct Holder {
        Action<> event;
    };
    // A plain pointer, because the first handler deletes the holder, and the event with it, in the
    // middle of the raise.
    auto* holder = new Holder;
    int later = 0;
    holder->event.Add(noOwner, [&] { delete holder; });
    holder->event.Add(noOwner, [&] { ++later; });
    holder->event.Invoke();
    EXPECT_EQ(later, 1); // the raise works on its own copy of the list
}

} // namespace
