#pragma once
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/LevelResult.h"

// The panel of a level's first win on a later play.
class UILevelCompleted : public UIBasePanel {
public:
    LevelResult result;

    void OnEnter() override {
        UIBasePanel::OnEnter();
        result.Refresh();
    }
    void OnButtonNextTaped() { LevelResult::Next(*this); }
};
