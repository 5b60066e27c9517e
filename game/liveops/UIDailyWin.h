#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"
#include "game/cardgame/progression/GameItem.h"
#include "game/liveops/DailyWinModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The daily-win sticker board: today's sticker goes on when a win waits for it, and a full card
// is claimed into the reward box.
class UIDailyWin : public PanelSingleton<UIDailyWin> {
public:
    static constexpr int kSlots = DailyWinModel::dailyWinMaxCount;
    static constexpr int kFullTipText = 223, kTipText = 201;
    // Set by the opener: opening may add today's sticker.
    static inline bool isGetDailyWin = false;

    std::array<engine::Ref<engine::Image>, kSlots> DailyWinCounts;
    std::array<engine::Ref<engine::GameObject>, kSlots> starParticle;
    // 0 while the card is not full, 1 the claim button.
    std::array<engine::Ref<engine::GameObject>, 2> DailyButtons;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::GameObject> StatePanel;
    engine::Ref<engine::GameObject> rewardsPanel;
    // The template's own rewards, paid by its close action; the game's templates hold none.
    std::vector<GameItem> items;
    std::vector<int> itemsCount;
    std::vector<int> itemsUnlimitedSeconds;
    std::vector<engine::Ref<engine::GameObject>> rewardItems;

    void OnEnter() override;
    void ShowPanelState();
    void AddDailyWinCount();
    void ButtonClaim();
    void ClosePanel();

private:
    void ShowButtons();
};
