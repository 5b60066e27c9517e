/*
 * Runs a porter's endless round trip as one coroutine: wait for a manager or a tap, walk to the
 * pile, load, walk home, unload and hand the load to the label. Level data and boost factors are
 * read again during the round, so an upgrade or boost takes effect without restarting the loop.
 * StartWorking begins the loop and m_running keeps a second one from starting beside it. The
 * public fields, among them index, homeX and pileX, are read by the loop and need to be set before
 * it starts.
 */
#include "game/mall/simulation/Porter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/CashToStatusBarController.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/WarehouseController.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

using engine::Coroutine;
using engine::NextFrame;
using engine::WaitForSeconds;

float Porter::WalkTime(float displayedSpeed) {
    // Zero, negative, infinite and NaN speeds all become 0.01, so the division is defined and a
    // walk lasts at most 1000 s; speed 2 gives 5 s.
    const float s = std::isfinite(displayedSpeed) && displayedSpeed >= kSlowestSpeed ? displayedSpeed : kSlowestSpeed;
    return kWalkDistance / s;
}

void Porter::Start() {
    if (!elevatorController) elevatorController = engine::Ref<ElevatorController>(ElevatorController::Instance());
    RefreshWorker();
    if (!m_running) Play(Skin("idle_r2_"), true, 1.0f);
}

void Porter::SetIsWorking(bool on) {
    isWorking = on;
    gameObject()->SetActive(on);
}

void Porter::RefreshWorker() { animatorIndex = CollectibleModel::GetActive(CollectibleModel::kPorterKind) + 1; }

void Porter::StartWorking() {
    // OnDisable clears the flag, so a porter that was switched off can be started again.
    if (m_running) return;
    m_running = true;
    StartCoroutine(Work());
}

void Porter::onCollectTaped() {
    doCollect = true;
    engine::Log::Debug("onCollectTaped " + std::to_string(index));
}

void Porter::Play(const std::string& animation, bool loop, float timeScale) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // An animation the skeleton lacks leaves the current one and its time scale untouched.
    if (!skeleton || !skeleton->HasAnimation(animation)) return;
    skeleton->SetTimeScale(timeScale);
    skeleton->SetAnimation(0, animation, loop);
}

void Porter::WalkTo(float x, float seconds) {
    // Ends the earlier move first, or two tweens would pull at the same x.
    engine::Tweens::Kill(gameObject()->ref());
    engine::Tweens::DOLocalMoveX(transform(), x, seconds).SetEase(engine::Ease::Linear);
}

void Porter::ShowCarried(bool on) {
    if (engine::GameObject* c = gameObjectCash.Get()) c->SetActive(on);
}

Coroutine Porter::Work() {
    engine::Tweens::Kill(gameObject()->ref());
    const engine::Vec3 at = transform().localPosition();
    transform().SetLocalPosition({homeX, at.y, at.z});
    // Hidden by scale rather than deactivated, so the coroutine goes on while the start is
    // staggered: index 2 appears after 1.4 s.
    transform().SetLocalScale(0.0f);
    co_await WaitForSeconds(static_cast<float>(index) * 0.7f);
    transform().SetLocalScale(1.0f);
    // Held to 0 to 2 because cashSuffix has three entries.
    const int cashType = std::clamp(DataManager::Instance().GetCurrentCashType(), 0, 2);
    const std::string suffix = cashSuffix[static_cast<size_t>(cashType)];
    while (true) {
        float walkTime = 0;
        while (true) {
            // Porter 0 announces the round to the warehouse, and does so again on each frame it
            // spends waiting here.
            if (index == 0) {
                if (WarehouseController* w = warehouseController.Get()) w->FirstPorterBeginWorkingRound();
            }
            WarehouseController& warehouse = co_await engine::Alive(warehouseController);
            const WarehouseLevelData record = warehouse.LevelData();
            const float speed = BigNum(record.walkingSpeed.GetString()).GetNum() * WarehouseManagerModel::Instance().GetWalkingBoostEffect(0);
            walkTime = WalkTime(speed);
            ShowCarried(false);
            if (isAutoCollect || doCollect) break;
            // Status 1 means the waiting animation is already playing, so it is started once per
            // wait and not once per frame.
            if (status != 1) {
                Play(Skin("idle_r2_"), true, WarehouseManagerModel::Instance().GetLoadingSpeedBoostEffect(0));
                status = 1;
            }
            co_await NextFrame();
        }
        // Cleared as the trip starts, so one tap pays for one trip; a tap made during the trip
        // sets it again and releases the next one.
        doCollect = false;
        status = 0;
        // The animation's speed follows the walk: a 5 s walk plays at 1, a 2.5 s walk at 2.
        Play(Skin("walking_l_"), false, 5.0f / walkTime);
        WalkTo(pileX, walkTime);
        co_await WaitForSeconds(walkTime);

        WarehouseController& warehouse = co_await engine::Alive(warehouseController);
        const WarehouseLevelData record = warehouse.LevelData();
        ElevatorController& shaft = co_await engine::Alive(elevatorController);
        const BigNum seen = shaft.leftCash;
        const BigNum capacity = record.loadPerTansporter * WarehouseManagerModel::Instance().GetLoadingExpansionBoostEffect(0);
        BigNum take = seen < capacity ? seen : capacity;
        const float f = WarehouseManagerModel::Instance().GetLoadingSpeedBoostEffect(0);
        // With 500 in the pile, capacity 200, loading speed 50 and factor 2, take is 200 and stay
        // is 200 / 100 = 2 s.
        const float stay = std::max(0.0f, (take / (record.loadingSpeed * f)).GetNum());
        bool carrying = false;
        if (seen > BigNum(0.0f)) {
            Play(Skin("idle_l_") + suffix, true, f);
            // Taken before the loading wait, so the amount is claimed at once. If the shaft
            // refuses, the porter still waits and walks back, but shows no load and reports none.
            carrying = shaft.TakeCash(take);
            co_await WaitForSeconds(stay);
            if (carrying) {
                if (ElevatorController* s = elevatorController.Get()) s->RefreshContent();
                if (engine::Text* t = textCash.Get()) t->SetText(take.GetString());
            }
            ShowCarried(carrying);
            Play(Skin("walking_r_") + suffix, false, 5.0f / walkTime);
            WalkTo(homeX, walkTime);
            co_await WaitForSeconds(walkTime);
            Play(Skin("idle_r_") + suffix, true, f);
            // Unloading lasts as long as loading did, since stay is reused.
            co_await WaitForSeconds(stay);
        } else {
            Play(Skin("walking_r2_"), false, 5.0f / walkTime);
            WalkTo(homeX, walkTime);
            co_await WaitForSeconds(walkTime);
            Play(Skin("idle_r2_"), true, f);
        }
        // A porter taken off duty during the trip does not show its load on the label.
        if (carrying && isWorking) {
            if (CashToStatusBarController* label = cashToStatusBarController.Get()) label->ShowAnimation(take);
        }
        ShowCarried(false);
        co_await NextFrame();
    }
}
