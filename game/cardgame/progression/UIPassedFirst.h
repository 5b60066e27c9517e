#pragma once
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/LevelResult.h"

// The celebration of a level won on its first play. Its close walks the finish view's queue,
// which ends with the level-end panel.
class UIPassedFirst : public UIBasePanel {
public:
    LevelResult result;

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;
};
