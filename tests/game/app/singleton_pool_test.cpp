/*
 * Checks the singleton helpers and the pool manager built on top of the engine's objects. The
 * singleton kinds differ in who wins: the plain one is created on first use, the component one
 * keeps the first, and the panel ones take the latest. The pool tests share one pool, filled from
 * a factory registered by name, and follow objects as they are taken, returned at once or after a
 * delay, and taken again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/BaseSingleton.h"
#include "game/app/MonoSingleton.h"
#include "game/app/ObjectPoolManager.h"
#include "game/app/PanelSingleton.h"
#include "game/app/UIPanelSingleton.h"
#include "support/GameFixture.h"

using engine::GameObject;

namespace {

// The value tells a kept instance, which still holds 5, from a freshly built one, which holds 0.
struct Counter : BaseSingleton<Counter> {
    int value = 0;
};
class Solo : public MonoSingleton<Solo> {};
class PanelA : public PanelSingleton<PanelA> {};
class PanelB : public UIPanelSingleton<PanelB> {};
class CardPoolish : public ObjectPool {};
// Has no behaviour of its own. It exists so that a second class can ask for a pool name already in
// use.
class OtherPool : public ObjectPool {};

class Singletons : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The pool refers to its objects only by the resource name "Card", so the factory is
        // registered before the pool is made.
        engine::Resources::Register("Card", [](GameObject* parent) { return GameObject::Create("Card", parent); });
        ObjectPoolManager::Create();
        pools = ObjectPoolManager::Instance();
        pool = pools->CreateObjectPool<CardPoolish>("CardPool", "Card");
    }
    ObjectPoolManager* pools = nullptr;
    CardPoolish* pool = nullptr;
};

TEST_F(Singletons, BaseSingletonIsCreatedOnceAndResettable) {
    Counter::Instance().value = 5;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 5);
    SingletonRegistry::ResetAll();
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(Singletons, MonoSingletonKeepsFirstAndClearsOnDestroy) {
    EXPECT_EQ(Solo::Instance(), nullptr);
    GameObject* a = GameObject::Create("a");
    Solo* first = a->AddComponent<Solo>();
    GameObject::Create("b")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), first);
    GameObject::Destroy(a);
    Frames(1);
    // Losing the first leaves the slot empty: the component on b does not move up. Only one added
    // afterwards takes it.
    EXPECT_EQ(Solo::Instance(), nullptr);
    Solo* next = GameObject::Create("c")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), next);
}

TEST_F(Singletons, PanelSingletonsTakeTheLatestPanel) {
    GameObject::Create("p1")->AddComponent<PanelA>();
    PanelA* second = GameObject::Create("p2")->AddComponent<PanelA>();
    EXPECT_EQ(PanelA::Instance(), second);
    GameObject::Create("q1")->AddComponent<PanelB>();
    PanelB* latest = GameObject::Create("q2")->AddComponent<PanelB>();
    EXPECT_EQ(PanelB::Instance(), latest);
}

TEST_F(Singletons, PoolHandsOutInReturnOrderAndIgnoresDoubleReturns) {
    GameObject* a = pool->Get();
    GameObject* b = pool->Get();
    ASSERT_NE(a, b);
    // Returned as b, a, a. The repeated a is ignored, leaving two waiting, and b comes out first
    // because it went in first.
    pools->RemoveGameObject("CardPool", b);
    pools->RemoveGameObject("CardPool", a);
    pools->RemoveGameObject("CardPool", a);
    EXPECT_EQ(pool->WaitingCount(), 2u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pools->GetGameObject("CardPool"), b);
    EXPECT_EQ(pools->GetGameObject("CardPool"), a);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(Singletons, PoolHoldsAtMost101) {
    std::vector<GameObject*> objs;
    // Nothing is returned meanwhile, so this yields 102 different objects, one more than the pool
    // will hold.
    for (int i = 0; i < 102; ++i) objs.push_back(pool->Get());
    for (int i = 0; i < 101; ++i) pool->Remove(objs[i]);
    EXPECT_EQ(pool->WaitingCount(), 101u); // the one returned while 100 waited still joined
    engine::Ref<GameObject> last = objs[101]->ref();
    pool->Remove(objs[101]);
    EXPECT_EQ(pool->WaitingCount(), 101u);
    // The surplus object is destroyed instead of kept, and it is gone by the next frame.
    Frames(1);
    EXPECT_FALSE(last);
}

TEST_F(Singletons, PoolRegistryByNameAndClass) {
    // Asking again with the same name and class gives the existing pool. The same name with
    // another class gives null rather than a pool of the wrong type.
    EXPECT_EQ(pools->CreateObjectPool<CardPoolish>("CardPool", "Card"), pool);
    EXPECT_EQ(pools->CreateObjectPool<OtherPool>("CardPool", "Card"), nullptr);
    EXPECT_EQ(pools->GetGameObject("Nope"), nullptr);
    pools->RemoveGameObject("Nope", GameObject::Create("x")); // ignored
    EXPECT_NE(GameObject::Find("ObjcetPoolManager"), nullptr);
}

TEST_F(Singletons, DelayedReturnsEachReturnTheirOwnAndSurviveSceneLoads) {
    std::vector<GameObject*> taken;
    for (int i = 0; i < 39; ++i) {
        GameObject* card = pool->Get();
        taken.push_back(card);
        pools->Remove("CardPool", card, 0.1f);
    }
    EXPECT_EQ(pool->WaitingCount(), 0u); // every take found the pool empty
    engine::SceneManager::Get().Register("next", [] {});
    // The load falls between the requests and their due time, so the pool, its cards and the
    // pending returns all have to survive it.
    engine::SceneManager::Get().LoadScene("next");
    RunFor(0.2f);
    EXPECT_EQ(pool->WaitingCount(), 39u);
}

TEST_F(Singletons, DelayedReturnOfADestroyedObjectIsSkipped) {
    GameObject* card = pool->Get();
    pools->Remove("CardPool", card, 0.1f);
    // The card is gone before its 0.1 seconds are up, so the pending return must notice that and
    // not put a dead object in the pool.
    GameObject::Destroy(card);
    RunFor(0.2f);
    EXPECT_EQ(pool->WaitingCount(), 0u);
}

} // namespace
