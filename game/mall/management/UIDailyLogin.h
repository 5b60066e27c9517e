#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"
#include "game/mall/management/MallCalendarModel.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The mall's 30-day calendar panel: taken days greyed and ticked, the day to claim lit while
// a claim is possible. It reads the clock when entered only.
class UIDailyLogin : public PanelSingleton<UIDailyLogin> {
public:
    using DailyRewardType = MallCalendarModel::DailyRewardType;
    static constexpr int kDays = MallCalendarModel::kDays;

    int curIndex = 0;
    float time = -1;

    std::array<engine::Ref<engine::GameObject>, kDays> dayLightYello;
    std::array<engine::Ref<engine::GameObject>, kDays> bottomYelloy;
    std::array<engine::Ref<engine::GameObject>, kDays> dayGray;
    std::array<engine::Ref<engine::GameObject>, kDays> dayOk;
    std::array<engine::Ref<engine::Text>, kDays> textDay;
    std::array<engine::Ref<engine::Text>, kDays> textNum;
    engine::Ref<engine::Button> buttonCollect;

    static void Register();
    // Pays one reward and shows it.
    static void ShowSuccessfull(DailyRewardType reward);

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonCollectTaped();

private:
    static void ShowReward(DailyRewardType reward);
};
