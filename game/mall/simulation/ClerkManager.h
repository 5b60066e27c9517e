#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

namespace engine {
class Slider;
class SkeletonAnimation;
} // namespace engine

class ClerkGift;
class StoreController;

// One clerk place of a store: works for a time that grows with the store level, waits with a
// cash bubble for a tap unless a manager runs the store, then walks to the counter, where its
// trip adds one clerk capacity to the stock. Clerk 0 also drives the work-progress bar and the
// collect-money tutorial hand.
class ClerkManager : public engine::Component {
public:
    static constexpr std::array<const char*, 3> cashSuffix = {"", "_ice", "_fire"};
    static constexpr float kStartStagger = 0.7f;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> rollSlider;
    engine::Ref<engine::GameObject> cash;
    engine::Ref<engine::GameObject> guide;
    engine::Ref<engine::GameObject> view;
    engine::Ref<ClerkGift> clerkGift;
    int index = 0;

    // The trip event: the station adds a clerk capacity to its stock.
    engine::Action<> actionNotifywalkingFinished;
    // Raised by clerk 0 at the start of each work cycle.
    engine::Action<> actionFirstBeginWorkdingRound;

    float sliderLeftTime = 0;
    float sliderAniTime = 0;
    int animatorIndex = 1;
    bool rememberAuto = false;
    bool doCollect = false;

    void StartWorking(StoreController& controller);
    bool IsWorking() const { return isWorking; }
    void SetIsWorking(bool on);
    bool IsAutoCollect() const { return isAutoCollect; }
    void SetIsAutoCollect(bool on);
    void RefreshWorker();
    void onCollectTaped();
    void CleanUp();
    bool CashShowing() const;

    // The names of the clerk's animations for its worker set.
    std::string WorkingAnimation() const;
    std::string ReadyAnimation() const;
    std::string WalkingAnimation(int cashType) const;

protected:
    void Update() override;
    void OnDestroy() override { CleanUp(); }

private:
    engine::Coroutine Work();
    void Play(const std::string& animation, bool loop, float timeScale);
    void FinishWork();
    void ShowCash(bool on);
    void UpdateProgressBar();

    engine::Ref<StoreController> storeController;
    bool isWorking = false;
    bool isAutoCollect = false;
    int64_t m_work = 0;
};
