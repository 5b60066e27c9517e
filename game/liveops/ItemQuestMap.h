#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/MonoSingleton.h"

namespace engine {
class Animator;
}

// The quest button on the home map; its badge calls while a quest or a win chest waits.
class ItemQuestMap : public MonoSingleton<ItemQuestMap> {
public:
    static constexpr const char* kTemplate = "ItemQuestMap";

    engine::Ref<engine::GameObject> objTips;
    engine::Ref<engine::Animator> animator;

    void RefreshContent();
    void OnButtonTaped();

protected:
    void OnEnable() override { RefreshContent(); }
};
