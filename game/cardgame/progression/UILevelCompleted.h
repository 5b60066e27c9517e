#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/LevelResult.h"

class UILevelCompletedContent;

// The celebration of a level first won after failed tries. Its animation closes it, and its
// close walks the finish view's queue, which ends with the level-end panel.
class UILevelCompleted : public UIBasePanel {
public:
    LevelResult result;
    engine::Ref<UILevelCompletedContent> content;

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;
};
