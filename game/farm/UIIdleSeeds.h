#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class ItemSeed;

// The seeds earned while away: the amount and the time, a shovel and a sickle per whole hour
// (five at most), all twice over after one video asked from this opening. Collect flies ten
// coins into the seed counter, each paying a tenth of what the panel shows, and closes it.
class UIIdleSeeds : public UIPanelSingleton<UIIdleSeeds> {
public:
    static constexpr int kHourSeconds = 3600;
    static constexpr int kMaxToolSeconds = 21600;
    static constexpr int kMaxTools = 5;
    static constexpr int kCoins = 10;
    static constexpr int kCloseSteps = 12;
    static constexpr float kCloseStepSeconds = 0.1f;
    static constexpr float kCoinsDelay = 0.25f;
    static constexpr float kHandOverSeconds = 0.05f;
    static constexpr const char* kCoinTemplate = "IdleSeedsCoin";
    static constexpr const char* kSparkleTemplate = "IdleSeedsSparkle";

    // Set by the opener just before it opens the panel.
    static inline BigNum idleSeeds;
    static inline int totolSeconds = 0;

    // Set by the template.
    engine::Ref<engine::Text> textIdleSeeds, textLeaveTime, textShovelCount, textSickleCount;
    engine::Ref<engine::Button> buttonVideo, buttonCollect, buttonAwesome;
    engine::Ref<engine::GameObject> objPlus, objVerticalShovelAndSickle, startPos;
    // The sparkle shown where a coin lands.
    std::string goldAddEffect = kSparkleTemplate;
    // The coin flights' timing unit.
    float interval = 0.2f;

    int rewardShovleAndSickleCount = 0;
    BigNum goldAddTimes;
    int goldGoCount = 0;

    // Shovels and sickles for `seconds` away: one per whole hour, five from six hours on.
    static int ToolsFor(int seconds);

    void OnEnter() override;
    void OnButtonVideoTaped();
    // A watched video of this kind: doubles this opening's reward once, and only when the video
    // was asked from it and nothing has been collected.
    void VideoFinished();
    // Collect and Awesome both come here; only the first tap of an opening acts.
    void OnButtonCollectSeedsTaped();

    bool HasCollected() const { return m_collected; }
    bool IsDoubled() const { return m_doubled; }

private:
    void SetTools(int count);
    void ShrinkThenShow(engine::Text* text, const std::string& shown, float growDelay, engine::Button* thenShow);
    engine::Coroutine CoinSequence(BigNum share);
    engine::Coroutine CloseSequence();
    static engine::Coroutine CoinFlight(engine::Ref<engine::GameObject> coin, engine::Ref<engine::GameObject> icon,
                                        std::string effect, int k, float interval, BigNum share);
    static engine::Coroutine PopUpQueueLater(float seconds);

    // The amount the panel shows, as paid.
    std::string m_shownSeeds;
    bool m_videoAsked = false, m_doubled = false, m_collected = false;
};
