#pragma once
#include "game/app/UIBasePanel.h"

// The request to rate the game, answered with one to two stars or three to five; only the
// better answer goes on to the phone's rating page. Every close lets the home view's pop-up
// queue walk on, whoever opened the panel, while that view is the one showing.
class UIRateUs : public UIBasePanel {
public:
    void OnButton12Taped();
    void OnButton35Taedp();
    void OnCloseAnimationFinshied() override;

    static void Register();

private:
    static bool HomeViewShows();
};
