#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

class GameItems;

// Hands out a random free pre-level booster after the retry video and starts the level with
// it; the board takes it at the next level start.
class UIRetryBooster : public UIBasePanel {
public:
    // The granted booster's item kind (4, 5 or 6: Turnover, Add3Cards, AddJoker), -1 for none.
    static inline int boosterType = -1;

    engine::Ref<GameItems> items;

    void OnEnter() override;
    void OnButtonOkTaped();
};
