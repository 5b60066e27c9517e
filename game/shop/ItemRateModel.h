#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/io/Prefs.h"
#include "game/app/BaseSingleton.h"

// The rate-us pop-up's milestones: the level list, which the server's configuration may
// replace, and which of them have had their pop-up.
class ItemRateModel : public BaseSingleton<ItemRateModel> {
public:
    static constexpr const char* kHasPopUpKey = "rate_has_popup";
    static inline std::vector<int> popUplevels{5, 9, 15, 22, 32, 43, 57, 69, 80, 102};

    // Raised when the pop-up is found due.
    engine::Action<> actionChange;

    static bool ShouldRateUIPopUp(int level) {
        const bool due = std::find(popUplevels.begin(), popUplevels.end(), level) != popUplevels.end() &&
                         engine::Prefs::Get().GetInt(kHasPopUpKey + std::to_string(level), 0) == 0;
        if (due) Instance().actionChange.Invoke();
        return due;
    }
    static void SetRateUIHasPopUp(int level) { engine::Prefs::Get().SetInt(kHasPopUpKey + std::to_string(level), 1); }
};
