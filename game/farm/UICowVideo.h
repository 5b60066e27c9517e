#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The cow's panel: a video buys one 4x mall income boost of 5 minutes for the boost stock.
class UICowVideo : public UIPanelSingleton<UICowVideo> {
public:
    static constexpr int kRevenueText = 346, kDurationText = 347, kGotText = 316, kForText = 307;

    // Set by the template.
    engine::Ref<engine::Text> textRevenue, TextDuration;
    engine::Ref<engine::Button> buttonWatch;

    void OnEnter() override;
    void OnButtonWatchTaped();
    // The cow video was watched: this panel closes, wherever it lies, and the boost is stocked.
    void DoVideoDuble();
};
