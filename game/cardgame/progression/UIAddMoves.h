#pragma once
#include "game/app/UIPanelSingleton.h"
#include "game/cardgame/progression/DoubleCheckType.h"

// The out-of-moves panel. So far only its video counts are kept; the three cards the video
// adds to the stock and the panel's close are not yet.
class UIAddMoves : public UIPanelSingleton<UIAddMoves> {
public:
    static constexpr const char* kVideoKeyPrefix = "add_by_video";

    // Set by the board before it opens the panel at a dead end.
    static inline DoubleCheckType doubleCheckType = DoubleCheckType::LoseALife;
    // Table cards left, set with LeftFewCards.
    static inline int leftCards = 0;
    // The step of the paid-continue price; every level starts at the first.
    static inline int PriceIndex = 0;

    // Videos of this panel watched in the running level.
    int levelVideoAddCardsTimes = 0;

    // Videos watched today (device date).
    static int TodayVideoTimes();
    void Add3CardsAndClose();
};
