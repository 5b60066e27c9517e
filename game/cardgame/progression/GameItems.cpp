/*
 * Pays a reward by its kind and shows the matching icon. AddItem sends the first four kinds to the
 * player's balances or lives and the rest to the booster counts, while SetItem only changes which
 * icon is visible.
 */
#include "game/cardgame/progression/GameItems.h"

#include <string>

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"

const char* GameItems::Name(GameItem item) {
    static constexpr const char* kNames[kKinds] = {"Gems", "Coins",    "Lives",     "Points", "Turnover", "Add3Cards",
                                                   "AddJoker", "Wild", "Fireworks", "Undo",   "Add5Cards"};
    const int i = static_cast<int>(item);
    // The range check protects the table from a value cast from outside the enum.
    return i >= 0 && i < kKinds ? kNames[i] : "?";
}

void GameItems::AddItem(GameItem item, int count) {
    const int kind = static_cast<int>(item);
    switch (item) {
    case GameItem::Gems: DataManager::Instance().ChangeGemsCount(count); return;
    case GameItem::Coins: DataManager::Instance().ChangeCoinsCount(count); return;
    case GameItem::Lives: LivesModel::Instance().AddLives(count); return;
    case GameItem::Points: DataManager::Instance().ChangePointsCount(count); return;
    default: break;
    }
    // The offset turns an item into its booster: Wild is 7, so it becomes booster value 3. Kinds 0
    // to 3 have already returned above.
    if (kind >= kBoosterOffset && kind < kKinds) {
        BoosterModel::Instance().ChangeCount(static_cast<BoosterType>(kind - kBoosterOffset), count, true);
        return;
    }
    engine::Log::Warning("GameItems: no reward kind " + std::to_string(kind) + "; nothing granted");
}

void GameItems::SetItem(GameItem value) {
    gameItem = value;
    Refresh();
}

void GameItems::Refresh() {
    const int shown = static_cast<int>(gameItem);
    // Compares against the actual number of icons, so a short list or a kind beyond it hides them
    // all without an out-of-range access.
    for (size_t i = 0; i < objItems.size(); ++i)
        if (engine::GameObject* icon = objItems[i].Get()) icon->SetActive(static_cast<int>(i) == shown);
}
