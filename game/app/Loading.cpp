/*
 * Runs the main loader. Start prepares the data, the services and the pools and starts LoadScene,
 * a coroutine that holds the next scene back while it moves the bar. Until a first load has come
 * through, each pass also runs one warm-up step, which instantiates a large template under an
 * inactive holder and throws it away; the first two steps fill a pool as well. IsPoolInit is
 * shared by the whole process, so later loads skip this work.
 */
#include "game/app/Loading.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "game/app/AudioManager.h"
#include "game/app/DataUtil.h"
#include "game/app/GameManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/ObjectPoolManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardPool.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/FloorPool.h"

namespace {
// A fresh process warms up again.
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add([] { Loading::IsPoolInit = false; }), true);
} // namespace

using engine::GameObject;

namespace {

constexpr int kCaptionText = 89;
constexpr int kFirstTipText = 93;
constexpr int kTipCount = 6;

using Clock = std::chrono::steady_clock;

void LogElapsed(const char* label, Clock::time_point since) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    engine::Log::Debug(std::string("#############") + label + ": " + std::to_string(ms) + " ms");
}

// Logs the time before destroying the holder, so the figure covers loading and instantiating only.
void Warm(const std::string& path, const char* label) {
    const auto start = Clock::now();
    GameObject* go = Loading::MakeInactive(path);
    LogElapsed(label, start);
    if (go) GameObject::Destroy(go);
}

// Takes `count` objects from a pool and hands each back a little later, so
// every take finds the pool empty and makes a new one.
void Fill(const std::string& pool, int count) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    ObjectPool* target = pools ? pools->FindPool(pool) : nullptr;
    if (!target) return;
    for (int i = 0; i < count; ++i)
        if (GameObject* go = target->Get()) pools->Remove(pool, go, Loading::kPoolReturnDelay);
}

// Checked before Fill, so a pool whose prefab is not registered is skipped with a warning instead
// of being asked for objects.
bool PoolCanFill(const char* pool, const char* prefab) {
    if (engine::Resources::Has(prefab)) return true;
    engine::Log::Warning(std::string("Warm-up: pool ") + pool + " has no template " + prefab);
    return false;
}

} // namespace

// Instantiated under an inactive holder, the instance does none of its work (a home view
// would count a visit and run its pop-up queue).
GameObject* Loading::MakeInactive(const std::string& path) {
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        engine::Log::Warning("Warm-up: no template " + path);
        return nullptr;
    }
    // The holder is made inactive before anything is put in it. The caller has to destroy it,
    // which takes the instance along.
    GameObject* holder = GameObject::Create("WarmUp");
    holder->SetActive(false);
    engine::Resources::Instantiate(*t, holder);
    return holder;
}

void Loading::Start() {
    // Reading the current mall creates the player data on a first run.
    DataMangagerStore::Init();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    SetTexts();
    // LoadScene first touches the pools after its first wait, so they exist by then although
    // CreatePools comes last here.
    StartCoroutine(LoadScene());
    GameManager::RefreshRosters();
    SystemPorting::SendProgress(0);
    CreatePools();
}

void Loading::SetTexts() {
    if (engine::Text* caption = textLoading.Get())
        caption->SetText(MultiLanguage::GetLanguageStringById(kCaptionText) + "...");
    const int tip = kFirstTipText + engine::Random::Range(0, kTipCount);
    if (engine::Text* tips = textTips.Get()) tips->SetText(MultiLanguage::GetLanguageStringById(tip));
}

void Loading::CreatePools() {
    ObjectPoolManager::Create();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    pools->CreateObjectPool<CardPool>(CardPool::kPoolName, CardController::kTemplate);
    pools->CreateObjectPool<FloorPool>("FloorPool", "Floor");
}

engine::Coroutine Loading::LoadScene() {
    async = engine::SceneManager::Get().LoadSceneAsync(kNextScene);
    // Set before the first wait, so the scene cannot replace the loader while the bar is still
    // short.
    async->allowSceneActivation = false;
    DataUtil::GetLayerData();
    int step = 0;
    while (!async->isDone()) {
        co_await engine::WaitForSeconds(kStepWait);
        wait += kWaitPerStep;
        // One step per pass keeps the heavy work in separate frames, so the bar can move in
        // between.
        if (!IsPoolInit) WarmUp(step++);
        // The bar follows the slower of the passes and the load. The passes alone need nine rounds
        // to get to 0.99 (8 x 0.12 = 0.96, 9 x 0.12 = 1.08), which leaves room for all seven
        // warm-up steps before the scene may start. The load's share is full at a progress of
        // 0.89.
        progressValue = std::min(wait, async->progress() / kProgressScale);
        const float shown = std::min(1.0f, progressValue);
        if (engine::Slider* s = slider.Get()) s->SetValue(shown);
        // For the load this means a progress of about 0.881 (0.99 x 0.89). The loop still runs
        // until the operation is done, but with the flag set it warms up nothing more.
        if (shown >= kActivateAt) {
            IsPoolInit = true;
            async->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
}

void Loading::WarmUp(int step) {
    switch (step) {
    case 0: {
        const auto start = Clock::now();
        GameObject* go = MakeInactive("ViewFinish");
        if (PoolCanFill(CardPool::kPoolName, CardController::kTemplate)) Fill(CardPool::kPoolName, kPooledCards);
        LogElapsed("ViewFinish", start);
        if (go) GameObject::Destroy(go);
        break;
    }
    case 1: {
        const auto start = Clock::now();
        GameObject* shelves = MakeInactive("Prefabs/Shelves");
        if (PoolCanFill("FloorPool", "Floor")) Fill("FloorPool", kPooledFloors);
        LogElapsed("Shelves", start);
        if (shelves) GameObject::Destroy(shelves);
        break;
    }
    case 2: Warm("ViewSolitaireMatch", "ViewSolitaireMatch"); break;
    case 3: Warm("UIPanel/UIGameEnd", "UIGameEnd"); break;
    case 4: Warm("Floor", "Floor"); break;
    case 5: Warm("UIPanel/Store", "Store"); break;
    case 6: Warm("ViewIdleLumvo", "ViewIdleLumvo"); break;
    default: break;
    }
}
