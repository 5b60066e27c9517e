#pragma once
#include "game/app/UIBasePanel.h"

// Confirms quitting the running level from the settings: a life is lost and the map view
// follows, without a level-end panel. Over the out-of-moves panel it acts as that panel's
// give-up button instead.
class UIQuitLevel : public UIBasePanel {
public:
    static constexpr float kMapDelay = 1.8f;

    UIQuitLevel();

    void OnButtonOkTaped();
    void OnClosePanel() { OnCloseButtonTaped(); }

private:
    static void DelayJump();
};
