#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"

class DailyBoosterWheelItem;

// The hub of the timed reward features: the daily booster wheel, the daily win, the daily
// login calendar and the jackpot, each shown while it is open to the player.
class UIPowerUps : public UIBasePanel {
public:
    static constexpr int kStickerCollectedTextId = 212;
    static constexpr int kCollectStickerTextId = 199;
    static constexpr int kDailyWinSlot = 1;
    static constexpr int kDailyLoginSlot = 2;

    engine::Ref<engine::GameObject> DailyBoosterWheel;
    engine::Ref<DailyBoosterWheelItem> boosterWheelItem;
    engine::Ref<engine::GameObject> DailyWin;
    engine::Ref<engine::GameObject> DailyTreatCalender;
    engine::Ref<engine::GameObject> Jackpot;
    engine::Ref<engine::GameObject> objUpToTheSky;
    engine::Ref<engine::Text> dailyWinText;
    std::array<engine::Ref<engine::Button>, 4> slotButtons;

    void OnEnter() override;
    void OnResume() override;
    void RefreshContent() override;

    void OpenBoosterWheel();
    void OpenDailyWinPenal();
    void OpenDailyLoginPanel();
    void OpenJackpot();

private:
    void SetSlot(int slot, bool usable);
};
