#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cardgame/progression/GameItem.h"

// The icon of one reward kind: one child icon per kind, in kind order, of which only the
// kind's own shows. Also the granter of a reward by kind.
class GameItems : public engine::Component {
public:
    static constexpr const char* kTemplate = "GameItems";
    static constexpr int kBoosterOffset = 4;
    static constexpr int kKinds = 11;

    GameItem gameItem = GameItem::Gems;
    std::vector<engine::Ref<engine::GameObject>> objItems;

    // Pays `count` of `item` to the player; a kind outside the table pays nothing.
    static void AddItem(GameItem item, int count);
    // The kind's name as the reward logs write it ("Coins", "Wild"); "?" outside the table.
    static const char* Name(GameItem item);
    // Shows the icon of `value` only; a value with no icon shows none.
    void SetItem(GameItem value);

protected:
    void Awake() override { Refresh(); }

private:
    void Refresh();
};
