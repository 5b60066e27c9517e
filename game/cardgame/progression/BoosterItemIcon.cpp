/*
 * Puts a booster's picture on a panel: the first call builds the icon and hands it back through
 * the caller's reference, later calls only change its item.
 */
#include "game/cardgame/progression/BoosterItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cardgame/progression/GameItems.h"

void BoosterItemIcon::Show(engine::Ref<GameItems>& icon, const engine::Ref<engine::GameObject>& parent, BoosterType type,
                           engine::Vec2 at, float scale) {
    if (!icon.Get())
        if (engine::GameObject* place = parent.Get())
            if (engine::GameObject* made = engine::Resources::Instantiate(GameItems::kTemplate, place)) {
                made->transform().SetLocalPosition({at.x, at.y, 0});
                made->transform().SetLocalScale(scale);
                icon = engine::Ref<GameItems>(made->GetComponent<GameItems>());
            }
    // The item's number is the booster's plus kBoosterOffset, so Wild asks for 3 + kBoosterOffset.
    if (GameItems* items = icon.Get())
        items->SetItem(static_cast<GameItem>(static_cast<int>(type) + GameItems::kBoosterOffset));
}
