#pragma once
#include "game/app/UIBasePanel.h"

// The request to rate the game. So far it only hands the player to the store page; every close
// lets the home view's pop-up queue walk on.
class UIRateUs : public UIBasePanel {
public:
    void OnButtonRateTaped();
    void OnCloseAnimationFinshied() override;

    static void Register();
};
