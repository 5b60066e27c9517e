#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Text;
}

// Tells at which level the next level chest opens.
class UILevelChestInfo : public UIBasePanel {
public:
    static constexpr int kReachTextId = 55;
    static constexpr int kToOpenTextId = 56;

    engine::Ref<engine::Text> textContent;

    void OnEnter() override;
};
