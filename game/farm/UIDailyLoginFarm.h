#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"
#include "game/farm/DailyLoginFarmModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The farm login's calendar: seven days, the day reached and its tick, the countdown to the
// next claim and the collect button, redrawn every second while the panel is open.
class UIDailyLoginFarm : public UIBasePanel {
public:
    static constexpr int kDays = DailyLoginFarmModel::kDays;
    static constexpr int kDayText = 206, kTodayText = 207, kNextRewardText = 208, kCongratulationsText = 224;
    static constexpr float kRefreshSeconds = 1;

    // Set by the template.
    std::array<engine::Ref<engine::Image>, kDays> itemBottoms;
    std::array<engine::Ref<engine::GameObject>, kDays> itemFrames, itemChecks;
    std::array<engine::Ref<engine::Text>, kDays> textDays;
    engine::Ref<engine::Text> textNextRewardTime;
    engine::Ref<engine::Button> buttonCollect;
    // The glow around the collect button while a claim is ready.
    engine::Ref<engine::GameObject> collectGlow;
    std::string spritesBottomNormal = "panel_inset", spritesBottomCurrent = "panel_plain";

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnButtonCollectTaped();

    // The countdown line: "Next reward in 5h 3m 0s ", empty while there is no time to count.
    static std::string CountdownLine(int seconds);

protected:
    void Awake() override;

private:
    void RefreshCollect(bool ready);
    void RefreshDay(int day, int reached, bool reachedClaimed);

    // The collect state drawn last (1 ready, 0 not), -1 before the first refresh of an entry,
    // so that the pulse restarts only when the state changes.
    int m_collectShown = -1;
};
