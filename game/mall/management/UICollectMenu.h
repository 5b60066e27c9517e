#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"
#include "game/mall/management/AwayCollect.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The cash waiting in every mall since it was last left, with each mall's ad boost, and per
// cash type a video that collects the type's total twice over and one that boosts its five
// malls.
class UICollectMenu : public PanelSingleton<UICollectMenu> {
public:
    static constexpr float kRefreshSeconds = 1;
    static constexpr int kBoostText = 84, kNotBoostedText = 40, kAllMallsText = 85;

    // Set by the template, by mall number 5 × cash type + building, or by cash type.
    std::array<engine::Ref<engine::GameObject>, AwayCollect::kMalls> normalItems;
    std::array<engine::Ref<engine::Text>, AwayCollect::kMalls> textNormalIdles, textNormalBoostStatus;
    std::array<engine::Ref<engine::Text>, AwayCollect::kCashTypes> textNormalTotals;
    std::array<engine::Ref<engine::GameObject>, AwayCollect::kCashTypes> totals;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;

    void OnButtonCollectTaped(int cashType);
    void OnButtonBoostTaped(int cashType);
    // The collect video of a cash type was watched, while the menu shows or after it went:
    // pays what waits now, twice over, and shows it in the collect pop-up.
    static void DoVideoDuble(int cashType);
};
