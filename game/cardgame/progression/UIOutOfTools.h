#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"
#include "game/farm/FarmTools.h"

// Tells the player that blue gems or a farm tool ran out, and sends them into the highest
// open level to earn more.
class UIOutOfTools : public UIBasePanel {
public:
    static constexpr int kTools = 4;
    static constexpr int kOutOfGemsTextId = 367;
    static constexpr int kOutOfSickleTextId = 369;
    // The first levels are played straight from here; later ones pass the play panel.
    static constexpr int kDirectPlayLevels = 6;

    // Set by the opener.
    static inline FarmTools farmTools = FarmTools::Gems;

    engine::Ref<engine::Text> textTitle;
    // One view per tool, in FarmTools order.
    std::array<engine::Ref<engine::GameObject>, kTools> contents;

    void OnEnter() override;
    void OnButtonPlayTaped();
};
