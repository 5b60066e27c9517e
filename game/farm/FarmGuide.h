#pragma once

// The farm's first-run guide. So far its two stored flags, which the mall sets and reads; the
// bubble and the finger come with the farm's home map.
class FarmGuide {
public:
    // "guide_first_open" is 1: the mall's first floor has been opened.
    static bool FinishFirstOpen();
    static void SetFinishFirstOpen();
    // "guide_play_first_game" is 1: the farm's first-game guide is done.
    static bool FinishPlayFirstGame();
    // Shows the guide at its due step; until the farm's home map is built there is nothing to
    // show, and the due step is only logged.
    static void CheckGuide();
};
