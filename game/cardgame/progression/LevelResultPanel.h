#pragma once
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/LevelResult.h"

// A level-end panel that shows the level's result and whose Next returns home.
class LevelResultPanel : public UIBasePanel {
public:
    LevelResult result;

    void OnEnter() override {
        UIBasePanel::OnEnter();
        result.Refresh();
    }
    void OnButtonNextTaped() { LevelResult::Next(*this); }
};
