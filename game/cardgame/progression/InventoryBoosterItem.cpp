/*
 * Redraws one booster row whenever it is enabled: icon, count or remaining time, lock, and a short
 * sparkle for a new arrival.
 */
#include "game/cardgame/progression/InventoryBoosterItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/BoosterItemIcon.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/GameItems.h"

void InventoryBoosterItem::OnEnable() {
    // Read before Show, which may fill gameItems. Only a newly made icon is moved to first
    // sibling, behind the row's other children.
    const bool first = !gameItems.Get();
    BoosterItemIcon::Show(gameItems, gameObject()->ref(), type, kIconAt, kIconScale);
    if (first)
        if (GameItems* icon = gameItems.Get()) icon->gameObject()->SetAsFirstSibling();
    const BoosterModel& model = BoosterModel::Instance();
    const int unlimited = model.GetUnlimitedLeftTime(type);
    // One second or more of unlimited use replaces the count; at 0 the owned number is shown
    // again.
    if (auto* t = textCountOrTime.Get())
        t->SetText(unlimited >= 1 ? Utility::GetTimeSting(static_cast<float>(unlimited)) : std::to_string(model.GetCount(type)));
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(!model.IsUnLocked(type));
    if (!model.IsBoosterNewAdded(type)) return;
    if (engine::GameObject* sparkle = engine::Resources::Instantiate(kNewItemEffect, gameObject())) {
        sparkle->SetName(kNewItemEffect);
        sparkle->transform().SetLocalPosition({0, 0, 0});
        engine::GameObject::Destroy(sparkle, kEffectSeconds);
    }
}
