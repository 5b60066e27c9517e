#pragma once
#include <vector>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The rate-us pop-up's milestones (the level list, which the server's configuration may
// replace), which of them have had their pop-up, and the player's answers so far.
class ItemRateModel : public BaseSingleton<ItemRateModel> {
public:
    static constexpr const char* kGoodKey = "rate_good";
    static constexpr const char* kBadKey = "rate_bad";
    static constexpr const char* kHasPopUpKey = "rate_has_popup";
    static inline const std::vector<int> kDefaultLevels{5, 9, 15, 22, 32, 43, 57, 69, 80, 102};
    static inline std::vector<int> popUplevels = kDefaultLevels;

    // Raised when an answer is counted and when the pop-up is found due.
    engine::Action<> actionChange;

    static int GetUserGoodTimes();
    static int GetUserBadTimes();
    static void GoodTaped();
    static void BadTaped();

    static bool ShouldRateUIPopUp(int level);
    static void SetRateUIHasPopUp(int level);
    // The lowest level that asks; none asks before it.
    static int FirstLevel();
};
