/*
 * Checks that a callback bound to a game object is not run once that object is destroyed or has
 * gone back to its pool. A table lists ways to schedule a call: events, tweens, timers, coroutines
 * and HTTP requests. The fixture's Run plays one entry in a fresh process, ends the owner in the
 * requested way and counts the hits that arrive later. Each entry also runs with its owner kept,
 * to prove that the call would have come.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpFetch.h"
#include "engine/sched/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "game/app/ObjectPoolManager.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

// What every callback of the table touches. Its memory goes with its object,
// so a call that comes too late is a use after free (reported under ASan) as
// well as a counted hit.
class Victim : public Component {
public:
    // The counter is shared with the test and outlives the victim, so late hits can be read after
    // the object is gone. Registering "Hit" by name is what lets Invoke and InvokeRepeating find
    // it.
    explicit Victim(std::shared_ptr<int> hits) : m_hits(std::move(hits)) { RegisterMethod("Hit", [this] { Hit(); }); }
    void Hit() { ++*m_hits; }
    // Held by the victim, so the subscription ends when the victim does; the Subscribe call itself
    // names no owner.
    Subscription subscription;

    // The code after the wait uses the victim without checking it. That is sound only while the
    // sequence is started on the victim itself and stops with it.
    Coroutine HitLater() {
        co_await WaitForSeconds(0.5f);
        Hit();
    }
    // The fetch lives inside the coroutine, so dropping the sequence drops the wait for the reply
    // too.
    Coroutine HitWithReply() {
        HttpRequest request;
        request.url = "http://srv/time";
        HttpFetch fetch(std::move(request));
        co_await fetch;
        Hit();
    }

private:
    std::shared_ptr<int> m_hits;
};

// Another object's sequences, reaching the victim only through its handle.
class Reader : public Component {};

// The handle is taken by value, so the coroutine keeps its own copy across the wait. Alive is
// awaited after the wait, right before the use: it yields a reference if the victim still exists,
// and otherwise the sequence never gets to the hit.
Coroutine ReadLater(Ref<Victim> victim) {
    co_await WaitForSeconds(0.5f);
    Victim& v = co_await Alive(victim);
    v.Hit();
}

// Here the wait itself is tied to the victim: the condition receives it as a reference, and the
// result is handed over once the condition holds. The deadline is a point on the game clock, not a
// delay from the start of the wait.
Coroutine WaitOnThenRead(Ref<Victim> victim) {
    WaitOn due(victim, [](Victim&) { return Time::time() >= 0.5; });
    Victim& v = co_await due;
    v.Hit();
}

enum class End { Kept, Destroyed, Pooled };

struct World {
    GameObject* owner; // the victim's object
    Victim* victim;
    Action<>& event;
    GameObject* reader;
};

// An entry whose call needs an outside trigger sets afterEnd, which Run calls a frame after the
// snapshot and again after the three seconds. The events use it, because nothing else would raise
// them.
struct Case {
    const char* name;
    std::function<void(World&)> arm; // binds a call of victim->Hit() to the victim's life
    std::function<void(World&)> afterEnd = nullptr;
    bool pooled = false;             // also runs with the owner returned to its pool and reissued
};

class OwnerLifetime : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InstallServer();
    }
    // Answers on the third frame, long after the owner's end.
    void InstallServer() {
        // Run repeats this after its FreshProcess, so that http points at the fake belonging to
        // the current process.
        http = &Http::InstallFake();
        http->ScriptText("/time", "reply", 3);
    }

    // Arms the case, ends the owner as told, runs three seconds and returns
    // how often the victim was hit after the frame of its end.
    int Run(const Case& c, End end) {
        FreshProcess();
        InstallServer();
        auto hits = std::make_shared<int>(0);
        Resources::Register("Card", [hits](GameObject* parent) {
            GameObject* go = GameObject::Create("Card", parent);
            go->AddComponent<Victim>(hits);
            return go;
        });
        ObjectPoolManager::Create();
        ObjectPool* pool = ObjectPoolManager::Instance()->CreateObjectPool<ObjectPool>("CardPool", "Card");
        // The owner comes from the pool for all three endings, so the runs differ in nothing but
        // how its life ends.
        GameObject* owner = pool->Get();
        Action<> event;
        World w{owner, owner->GetComponent<Victim>(), event, GameObject::Create("reader")};
        w.reader->AddComponent<Reader>();

        // The call is armed while the owner is alive, and the owner ends before another frame
        // runs. The callback is therefore pending at the moment of the end.
        c.arm(w);
        if (end == End::Destroyed) GameObject::Destroy(owner);
        if (end == End::Pooled) {
            // The returned card is taken out again at once, so the victim is alive when an old
            // call comes due. Such a call would touch valid memory, and the hit counter is the way
            // to notice it.
            pool->Remove(owner);
            EXPECT_EQ(pool->Get(), owner) << "the same card is handed out again";
        }
        // A destroyed object lives to the end of its frame; what runs then is no fault.
        Frames(1);
        // Hits up to here are left out, and the result is the difference from this count.
        const int before = *hits;
        Frames(1);
        if (c.afterEnd) c.afterEnd(w);
        RunFor(3.0f);
        if (c.afterEnd) c.afterEnd(w);
        return *hits - before;
    }

    FakeHttpClient* http = nullptr;
};

TEST_F(OwnerLifetime, NoCallbackReachesAnOwnerThatWentBeforeItFired) {
    const auto raise = [](World& w) { w.event.Invoke(); };
    // The lambda keeps a bare pointer and checks nothing, so whatever prevents a late call has to
    // come from the mechanism being tested.
    const auto hitNow = [](Victim* v) { return [v] { v->Hit(); }; };
    // Entries that end in true also run with the owner pooled. The two events, the two sequences
    // of the other object and the plain HTTP reply run with the owner kept or destroyed only.
    const Case cases[] = {
        {"event, owner-bound", [&](World& w) { w.event.Add(w.victim, hitNow(w.victim)); }, raise},
        {"event, through a handle the victim holds",
         [&](World& w) { w.victim->subscription = w.event.Subscribe(hitNow(w.victim)); }, raise},
        {"tween of the owner's transform",
         [&](World& w) { Tweens::DOLocalMoveX(w.owner->transform(), 5, 1.0f).OnComplete(hitNow(w.victim)); }, {},
         true},
        {"tween of another object tied to the owner too",
         [&](World& w) {
             // The moved transform belongs to the reader, which survives. Only the tie made by
             // SetTarget can stop this tween when the owner ends.
             Tweens::DOLocalMoveX(w.reader->transform(), 5, 1.0f).SetTarget(w.owner).OnUpdate(hitNow(w.victim));
         },
         {}, true},
        {"delayed call", [&](World& w) { Tweens::DelayedCall(w.victim, 0.5f, hitNow(w.victim)); }, {}, true},
        {"number tween",
         [&](World& w) {
             Victim* v = w.victim;
             Tweens::Float(v, 0, 1, 1.0f, [v](float) { v->Hit(); });
         },
         {}, true},
        {"invoke", [](World& w) { w.victim->Invoke("Hit", 0.5f); }, {}, true},
        {"repeating invoke", [](World& w) { w.victim->InvokeRepeating("Hit", 0.5f, 0.5f); }, {}, true},
        {"timer", [&](World& w) { Scheduler::Get().After(0.5f, hitNow(w.victim), w.victim); }, {}, true},
        {"the owner's own sequence", [](World& w) { w.victim->StartCoroutine(w.victim->HitLater()); }, {}, true},
        {"another object's sequence reading it after a wait",
         [](World& w) { w.reader->GetComponent<Reader>()->StartCoroutine(ReadLater(Ref<Victim>(w.victim))); }},
        {"another object's sequence waiting on it",
         [](World& w) { w.reader->GetComponent<Reader>()->StartCoroutine(WaitOnThenRead(Ref<Victim>(w.victim))); }},
        {"HTTP reply", [&](World& w) {
             HttpRequest request;
             request.url = "http://srv/time";
             Http::Get().Get(w.victim, std::move(request), [v = w.victim](const HttpResponse&) { v->Hit(); });
         }},
        {"HTTP reply awaited by the owner's sequence",
         [](World& w) { w.victim->StartCoroutine(w.victim->HitWithReply()); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this run, the zeros below could also come from a callback that never fires at
        // all.
        EXPECT_GE(Run(c, End::Kept), 1) << "the callback fires while its owner lives";
        EXPECT_EQ(Run(c, End::Destroyed), 0);
        if (c.pooled) {
            EXPECT_EQ(Run(c, End::Pooled), 0) << "a reissued card got an old call";
        }
    }
}

// The script never answers, so the request is still pending when its requester is gone. Cancel
// returning true confirms that; the request then leaves the pending list without its handler being
// called.
TEST_F(OwnerLifetime, ACancelledRequestOfAGoneRequesterIsDroppedToo) {
    auto hits = std::make_shared<int>(0);
    GameObject* go = GameObject::Create("asker");
    Victim* v = go->AddComponent<Victim>(hits);
    HttpRequest request;
    request.url = "http://srv/never";
    http->Script("/never", HttpResponse::Failure(HttpError::Offline), FakeHttpClient::kNever);
    const HttpRequestId id = Http::Get().Get(v, std::move(request), [v](const HttpResponse&) { v->Hit(); });
    GameObject::Destroy(go);
    Frames(1);
    EXPECT_TRUE(Http::Get().Cancel(id));
    Frames(2);
    EXPECT_EQ(*hits, 0);
    EXPECT_EQ(http->PendingCount(), 0u);
}

} // namespace
