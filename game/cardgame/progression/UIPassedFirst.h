#pragma once
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/LevelResult.h"

// The panel of a level won on its first play.
class UIPassedFirst : public UIBasePanel {
public:
    LevelResult result;

    void OnEnter() override {
        UIBasePanel::OnEnter();
        result.Refresh();
    }
    void OnButtonNextTaped() { LevelResult::Next(*this); }
};
