#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The fifteen malls at a glance: each owned mall's prestige count, multiplier and income,
// and the way to its prestige offer.
class UIPrestigeMenu : public UIBasePanel {
public:
    static constexpr int kMalls = 15;

    std::array<engine::Ref<engine::GameObject>, kMalls> normalItems;
    std::array<engine::Ref<engine::Text>, kMalls> textNormalTimes;
    std::array<engine::Ref<engine::Text>, kMalls> textNormalIdles;
    std::array<engine::Ref<engine::Text>, kMalls> textNormalPrestige;

    static void Register();

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonPrestigeTaped(int index);
};
