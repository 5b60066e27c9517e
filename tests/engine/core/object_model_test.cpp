/*
 * Tests the object model through real frames: component hooks, handles, hierarchy, transforms,
 * scene loading and messages. Recorder components write their hooks into a log that the
 * ObjectModel fixture owns, and tests compare that log with the expected order. Many effects, such
 * as destruction and scene changes, only land when a frame runs, so the Frames() and RunFor()
 * calls between steps are part of what is being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's log, and is null outside a test. The fixture sets and clears it,
// since the components have no other route to the fixture.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
public:
    Recorder() = default;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    // Set through the constructor, the tag already marks Awake. Assigned after AddComponent on an
    // active object, it comes too late for Awake and OnEnable, which are logged as "r".
    std::string tag = "r";
protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
private:
    void Note(const char* hook) {
        // Hooks may also run while the engine is being torn down, when there is no log to write
        // to.
        if (g_log) g_log->push_back(tag + ":" + hook);
    }
};

class ObjectModel : public qvtest::EngineFixture {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // Cleared before the engine goes down, so hooks fired by the teardown do not add to the
        // log.
        g_log = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(ObjectModel, LifecycleHooksRunInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    Frames(2);
    go->SetActive(false);
    GameObject::Destroy(go);
    Frames(1);
    // Start and the first Update share a frame, so two frames give two Updates. Having been
    // disabled by SetActive, the object gets no second OnDisable when it is destroyed.
    const std::vector<std::string> want{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update",
                                        "r:OnDisable", "r:OnDestroy"};
    EXPECT_EQ(log, want);
}

TEST_F(ObjectModel, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child itself is never deactivated; its parent alone keeps it from waking.
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    Frames(1);
    const std::vector<std::string> want{"r:Awake", "r:OnEnable", "r:Start", "r:Update"};
    EXPECT_EQ(log, want);
}

TEST_F(ObjectModel, DestroyedHandleReadsEmptyAfterTheFrame) {
    GameObject* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>();
    Ref<GameObject> h = go->ref();
    Ref<Recorder> hc(rec);
    GameObject::Destroy(go);
    EXPECT_TRUE(h); // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(ObjectModel, DelayedDestroyAndChildrenGoToo) {
    GameObject* go = GameObject::Create("a");
    GameObject* child = GameObject::Create("b", go);
    Ref<GameObject> hc = child->ref();
    GameObject::Destroy(go, 0.5f);
    // 0.45 s stays short of the 0.5 s delay, and the further 0.1 s passes it. The child is never
    // destroyed by name and goes with its parent.
    RunFor(0.45f);
    EXPECT_TRUE(hc);
    RunFor(0.1f);
    EXPECT_FALSE(hc);
}

TEST_F(ObjectModel, SiblingOrderAndFind) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", root);
    // The order goes from a b c to c a b, then to c b a once a is moved last. Index 99 is clamped
    // to the last place, 2, leaving c a b.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    GameObject* deep = GameObject::Create("deep", b);
    // FindChild takes a path relative to the object it is called on, while Find accepts a bare
    // name or a path that starts at a root object.
    EXPECT_EQ(root->FindChild("b/deep"), deep);
    EXPECT_EQ(GameObject::Find("deep"), deep);
    EXPECT_EQ(GameObject::Find("root/b/deep"), deep);
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("deep"), nullptr); // only active objects are found
    EXPECT_EQ(root->FindChild("b/deep"), deep);
}

TEST_F(ObjectModel, WorldTransformsComposeAndInvert) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetLocalPosition({100, 50});
    p->transform().SetLocalScale(2.0f);
    p->transform().SetLocalRotation(90);
    GameObject* c = GameObject::Create("c", p);
    c->transform().SetLocalPosition({10, 0});
    // The child's (10, 0) is scaled by 2 to (20, 0), turned 90 degrees to (0, 20) and moved by
    // (100, 50), which gives (100, 70).
    const Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 70, 1e-3);
    // Setting a world position has to undo the parent's move, turn and scale to find the local
    // one; reading it back shows that the two directions agree.
    c->transform().SetPosition({0, 0});
    const Vec3 back = c->transform().position();
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // Re-parenting with world position kept.
    c->transform().SetPosition({30, 40});
    // With true the world position is kept, and without a parent local and world are the same, so
    // the local position becomes (30, 40).
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform().localPosition().x, 30, 1e-3);
    EXPECT_NEAR(c->transform().localPosition().y, 40, 1e-3);
}

TEST_F(ObjectModel, KeptObjectsSurviveSceneLoads) {
    SceneManager::Get().Register("one", [] { GameObject::Create("scene_obj"); });
    SceneManager::Get().Register("two", [] {});
    SceneManager::Get().LoadScene("one");
    // The scene is built when the frame runs, so looking for its object any earlier would find
    // nothing.
    Frames(1);
    // Held as handles because the objects may be freed by the next load, and a plain pointer could
    // not tell.
    Ref<GameObject> sceneObj = GameObject::Find("scene_obj")->ref();
    GameObject* kept = GameObject::Create("service");
    GameObject::DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef = kept->ref();
    SceneManager::Get().LoadScene("two");
    Frames(1);
    EXPECT_FALSE(sceneObj);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(SceneManager::Get().activeSceneName(), "two");
}

TEST_F(ObjectModel, BackgroundLoadWaitsForActivation) {
    int built = 0;
    SceneManager::Get().Register("game", [&] { ++built; });
    auto op = SceneManager::Get().LoadSceneAsync("game");
    op->allowSceneActivation = false;
    Frames(20);
    // Progress stops at 0.9 however many frames pass, and the scene's builder is not run until
    // activation is allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(built, 0);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::Get().activeSceneName(), "game");
}

// Loaders release their load from a coroutine or an update, after the frame's loading step.
class Releaser : public Component {
public:
    std::shared_ptr<AsyncOperation> op;
protected:
    // Lifts the hold in the first update that sees progress at the held mark. op must be set
    // before the first frame, as it is read without a check.
    void Update() override {
        if (op->progress() >= SceneManager::kAsyncHeldAt) op->allowSceneActivation = true;
    }
};

TEST_F(ObjectModel, BackgroundLoadReleasedDuringAFrameActivatesAtThatFramesEnd) {
    int built = 0;
    SceneManager::Get().Register("game", [&] { ++built; });
    auto op = SceneManager::Get().LoadSceneAsync("game");
    op->allowSceneActivation = false;
    GameObject::Create("loader")->AddComponent<Releaser>()->op = op;
    // Rounded up because a partial step still costs a whole frame: a mark of 0.9 with steps of 0.2
    // would take 4.5 steps, so 5 frames.
    const int framesToHeld = static_cast<int>(std::ceil(SceneManager::kAsyncHeldAt /
                                                        SceneManager::Get().asyncProgressPerFrame));
    Frames(framesToHeld - 1);
    EXPECT_EQ(built, 0);
    // In this one frame the load reaches the mark, Releaser lifts the hold, and the scene is
    // activated at the end.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::Get().activeSceneName(), "game");
}

TEST_F(ObjectModel, MessagesReachRegisteredMethods) {
    GameObject* go = GameObject::Create("SystemNotify");
    auto* c = go->AddComponent<Recorder>();
    std::string got;
    c->RegisterMethod("NotifyItemBought", [&](const std::string& arg) { got = arg; });
    EXPECT_TRUE(GameObject::Find("SystemNotify")->SendMessage("NotifyItemBought", "7"));
    EXPECT_EQ(got, "7");
    // The result tells whether a method of that name was there to receive the message.
    EXPECT_FALSE(go->SendMessage("NoSuchMethod"));
}

} // namespace

namespace {

class Spawner : public Component {
protected:
    void OnDestroy() override {
        // Effects left behind by a dying object, and a component added in the hook.
        GameObject::Create("fx", gameObject())->AddComponent<Recorder>("fx");
        // The object is already being destroyed here, so this component must be given its own
        // OnDestroy within the same teardown.
        gameObject()->AddComponent<Recorder>("late");
    }
};

TEST_F(ObjectModel, DestroyDisablesTheSubtreeBeforeAnyDestroyHook) {
    GameObject* p = GameObject::Create("p");
    p->AddComponent<Recorder>()->tag = "P";
    GameObject::Create("c", p)->AddComponent<Recorder>()->tag = "C";
    // Drops the Awake and OnEnable lines, so only the destruction is compared.
    log.clear();
    GameObject::Destroy(p);
    Frames(1);
    // The whole subtree is disabled first, parent before child, so no OnDestroy runs while a
    // relative is still enabled.
    const std::vector<std::string> want{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"};
    EXPECT_EQ(log, want);
}

TEST_F(ObjectModel, WhatDestroyHooksCreateIsDestroyedWithThem) {
    GameObject* p = GameObject::Create("p");
    p->AddComponent<Spawner>();
    GameObject::Destroy(p);
    Frames(2);
    // Everything woken by the hooks also got its OnDestroy: nothing is left registered.
    for (const char* tag : {"fx", "late"}) {
        const auto awake = std::count(log.begin(), log.end(), std::string(tag) + ":Awake");
        const auto destroyed = std::count(log.begin(), log.end(), std::string(tag) + ":OnDestroy");
        // The counts are compared with each other rather than with 1: a component that never woke
        // needs no OnDestroy, but one that did must get it.
        EXPECT_EQ(awake, destroyed) << tag;
    }
    EXPECT_EQ(GameObject::Find("fx"), nullptr);
}

} // namespace
