#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/BoosterType.h"

class GameItems;

// Presents a newly unlocked booster with its free gift. It counts as shown once it opens, so
// closing it without collecting forgoes the gift for good.
class UIBoosterUnlock : public UIBasePanel {
public:
    static constexpr int kFirstNameTextId = 343; // "Turnover", then one per booster

    // Set by the opener.
    static inline BoosterType boosterType = BoosterType::Turnover;

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> transformGameItemsParent;
    engine::Ref<GameItems> gameItems;

    void OnEnter() override;
    void OnButtonCollectTaped();
};
