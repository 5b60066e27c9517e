#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/cardgame/progression/BoosterType.h"

namespace engine {
class GameObject;
}
class GameItems;

// The reward icon of a booster on the panels that hand one out, made once from the icon
// template under its place and then only switched to the booster shown.
class BoosterItemIcon {
public:
    static void Show(engine::Ref<GameItems>& icon, const engine::Ref<engine::GameObject>& parent, BoosterType type,
                     engine::Vec2 at, float scale);
};
