/*
 * Runs a clerk's endless loop: work, wait for a tap unless auto-collecting, walk, and announce the
 * trip halfway through the walk. The coroutine Work drives it, and the other methods steer it
 * through shared flags: onCollectTaped sets doCollect, SetIsAutoCollect ends the wait, and
 * sliderLeftTime tells UpdateProgressBar which phase to draw. Level, speeds and boosts are read at
 * the start of each round, so a change made during a round counts from the next one.
 */
#include "game/mall/simulation/ClerkManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/ui/Slider.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/ClerkCycle.h"
#include "game/mall/simulation/ClerkGift.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/StationSound.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StoreManagerModel.h"

using engine::Coroutine;
using engine::NextFrame;
using engine::WaitForSeconds;

std::string ClerkManager::WorkingAnimation() const { return "working_" + std::to_string(animatorIndex); }

std::string ClerkManager::ReadyAnimation() const { return "cash_ready_" + std::to_string(animatorIndex); }

std::string ClerkManager::WalkingAnimation(int cashType) const {
    const int t = cashType >= 0 && cashType < static_cast<int>(cashSuffix.size()) ? cashType : 0;
    return "walking_to_counter_" + std::to_string(animatorIndex) + cashSuffix[static_cast<size_t>(t)];
}

void ClerkManager::SetIsWorking(bool on) {
    isWorking = on;
    gameObject()->SetActive(on);
    if (index == 0) {
        if (engine::Slider* s = slider.Get()) s->gameObject()->SetActive(on);
    }
}

void ClerkManager::SetIsAutoCollect(bool on) {
    isAutoCollect = on;
    if (ClerkGift* gift = clerkGift.Get()) gift->SetCanShowGift(on);
    // The bubble only asks for a tap, which is no longer needed. A clerk waiting in Work sees the
    // flag on its next check and walks off.
    if (on) ShowCash(false);
}

void ClerkManager::ShowCash(bool on) {
    if (engine::GameObject* c = cash.Get(); c && c->activeSelf() != on) c->SetActive(on);
}

bool ClerkManager::CashShowing() const {
    const engine::GameObject* c = cash.Get();
    return c && c->activeSelf();
}

void ClerkManager::RefreshWorker() {
    animatorIndex = CollectibleModel::GetActive(CollectibleModel::kClerkKind) + 1;
    // A working clerk is left alone here; Work builds the animation names from animatorIndex
    // whenever it plays one, so it picks up the new set by itself.
    if (!isWorking) Play(ReadyAnimation(), true, 1.0f);
}

void ClerkManager::Play(const std::string& animation, bool loop, float timeScale) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton || !skeleton->HasAnimation(animation)) return;
    skeleton->SetTimeScale(timeScale);
    skeleton->SetAnimation(0, animation, loop);
}

void ClerkManager::StartWorking(StoreController& controller) {
    storeController = engine::Ref<StoreController>(&controller);
    // Ends the earlier loop first, so a second call restarts the clerk instead of running two
    // loops on the same flags.
    StopCoroutine(m_work);
    m_work = StartCoroutine(Work());
}

Coroutine ClerkManager::Work() {
    // Spreads the clerks out: clerk 2 sets off 1.4 seconds after clerk 0.
    co_await WaitForSeconds(static_cast<float>(index) * kStartStagger);
    // Read once, so the cash type stays fixed for the life of this loop.
    const int cashType = DataManager::Instance().GetCurrentCashType();
    while (true) {
        if (index == 0) actionFirstBeginWorkdingRound.Invoke();
        // Use this reference only up to the next wait: the store may be destroyed while the
        // coroutine is suspended, so it is fetched again each round.
        StoreController& store = co_await engine::Alive(storeController);
        const int level = store.level;
        const float v = store.LevelData().walkingSpeed.GetNum();
        ShowCash(false);
        const float workTime = ClerkCycle::Time(level, v * StoreManagerModel::Instance().GetWorkingBoostEffect(store.layer));
        const float walkTime = ClerkCycle::Time(level, v * StoreManagerModel::Instance().GetWalkingBoostEffect(store.layer));
        // An animation 4 seconds long exactly fills the phase: 8 seconds of work play it at a time
        // scale of 0.5.
        Play(WorkingAnimation(), false, 4.0f / workTime);
        sliderAniTime = sliderLeftTime = workTime;
        if (ClerkCycle::GiftDrawn(engine::Random::Range(0, 100), level)) {
            if (ClerkGift* gift = clerkGift.Get()) gift->ShowGift();
        }
        co_await WaitForSeconds(workTime);

        FinishWork();
        // Stays false only if the wait below is ended by a switch to auto-collect, as a tap sets
        // it to true. Those clerks are all released together, so they get the stagger again;
        // tapped clerks leave at once.
        rememberAuto = isAutoCollect;
        while (!isAutoCollect && !doCollect) {
            ShowCash(true);
            // Played only when another animation is current, for example after RefreshWorker
            // changed the set. Setting it on every frame would keep restarting it.
            if (skeletonAnimation && skeletonAnimation->CurrentAnimation(0) != ReadyAnimation())
                Play(ReadyAnimation(), true, 1.0f);
            co_await NextFrame();
        }
        if (!rememberAuto) co_await WaitForSeconds(static_cast<float>(index) * kStartStagger);

        Play(WalkingAnimation(cashType), false, 4.0f / walkTime);
        co_await WaitForSeconds(walkTime / 2);
        if (ClerkGift* gift = clerkGift.Get()) gift->AutoCollect();
        // SetIsWorking may have switched the clerk off during the trip; such a trip adds no stock.
        if (isWorking) {
            actionNotifywalkingFinished.Invoke();
            if (!ElevatorRoom::IsRoomOpen()) ElevatorRoom::SetRoomOpen();
        }
        // A marker, not a time: it keeps the bar empty from here until the next round sets a new
        // work time.
        sliderLeftTime = -1;
        co_await WaitForSeconds(walkTime / 2);
        // Cleared only after the whole walk, so the next round's wait needs a new tap.
        doCollect = false;
        co_await NextFrame();
    }
}

void ClerkManager::FinishWork() {
    if (!isAutoCollect) ShowCash(true);
    if (index == 0) {
        DataManager& data = DataManager::Instance();
        // True once only: after the guide is marked ready or finished, the same code hides the
        // hand instead of showing it.
        const bool first = !data.IsGuideReady(GUIDE_TYPE::GUIDE_COLLECT_MONEY) &&
                           !data.IsGuideFinish(GUIDE_TYPE::GUIDE_COLLECT_MONEY);
        if (first) data.SetGuideReady(GUIDE_TYPE::GUIDE_COLLECT_MONEY, true);
        if (engine::GameObject* hand = guide.Get()) hand->SetActive(first);
    }
    Play(ReadyAnimation(), true, 1.0f);
}

// Does not move the clerk itself: doCollect releases the wait in Work. Hiding the bubble makes a
// second tap return at the first line.
void ClerkManager::onCollectTaped() {
    if (!CashShowing()) return;
    SystemPorting::SendProgress(3);
    doCollect = true;
    rememberAuto = true;
    ShowCash(false);
    StationSound::Play("clerk_taped");
    DataManager& data = DataManager::Instance();
    if (data.IsGuideReady(GUIDE_TYPE::GUIDE_COLLECT_MONEY)) data.SetGuideFinish(GUIDE_TYPE::GUIDE_COLLECT_MONEY);
    if (index == 0) {
        if (engine::GameObject* hand = guide.Get()) hand->SetActive(false);
    }
    StationSound::Play("child_saying_ok2");
}

void ClerkManager::UpdateProgressBar() {
    engine::Slider* bar = slider.Get();
    if (!bar) return;
    if (engine::GameObject* roll = rollSlider.Get()) roll->SetActive(isAutoCollect);
    bar->gameObject()->SetActive(!isAutoCollect);
    if (isAutoCollect) return;
    if (sliderLeftTime > 0) {
        sliderLeftTime -= engine::Time::deltaTime();
        // With 6 of 8 seconds left the bar shows 1 - 6 / 8 = 0.25.
        bar->SetValueWithoutNotify(sliderAniTime > 0 ? 1.0f - sliderLeftTime / sliderAniTime : 1.0f);
    } else if (sliderLeftTime == -1) {
        bar->SetValueWithoutNotify(0);
    } else {
        // The last step can go slightly below 0; this resets it and holds the bar full while the
        // clerk waits and walks to the counter.
        sliderLeftTime = 0;
        bar->SetValueWithoutNotify(1);
    }
}

void ClerkManager::Update() {
    if (index == 0) UpdateProgressBar();
}

void ClerkManager::CleanUp() {
    actionNotifywalkingFinished.Clear();
    actionFirstBeginWorkdingRound.Clear();
}
