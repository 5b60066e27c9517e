#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"
#include "game/farm/AllPackType.h"

namespace engine {
class GameObject;
}

// The packs panel: the packs whose offers run, chosen as it opens.
class UIAllPacks : public UIBasePanel {
public:
    // Set by the template, one per pack in offer order.
    std::array<engine::Ref<engine::GameObject>, kAllPackCount> objPacks;

    void OnEnter() override;
};
