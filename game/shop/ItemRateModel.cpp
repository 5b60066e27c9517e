/*
 * Keeps the answer counters and one shown flag per level in the preferences, while the milestone
 * list lives in memory. ShouldRateUIPopUp doesn't mark the level, so it stays due until
 * SetRateUIHasPopUp is called for it.
 */
#include "game/shop/ItemRateModel.h"

#include <algorithm>
#include <string>

#include "engine/io/Prefs.h"
#include "game/app/SingletonRegistry.h"

namespace {

// Registers, during static initialisation, a reset that puts the default milestones back.
[[maybe_unused]] const bool kResets =
    (SingletonRegistry::Add([] { ItemRateModel::popUplevels = ItemRateModel::kDefaultLevels; }), true);

void Count(const char* key) {
    engine::IPrefs& prefs = engine::Prefs::Get();
    prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
    ItemRateModel::Instance().actionChange.Invoke();
}

std::string HasPopUpKey(int level) { return ItemRateModel::kHasPopUpKey + std::to_string(level); }

} // namespace

int ItemRateModel::GetUserGoodTimes() { return engine::Prefs::Get().GetInt(kGoodKey, 0); }

int ItemRateModel::GetUserBadTimes() { return engine::Prefs::Get().GetInt(kBadKey, 0); }

void ItemRateModel::GoodTaped() { Count(kGoodKey); }

void ItemRateModel::BadTaped() { Count(kBadKey); }

// Listeners run before the caller gets its answer, and again at each query while the level is due.
bool ItemRateModel::ShouldRateUIPopUp(int level) {
    const bool due = std::find(popUplevels.begin(), popUplevels.end(), level) != popUplevels.end() &&
                     engine::Prefs::Get().GetInt(HasPopUpKey(level), 0) == 0;
    if (due) Instance().actionChange.Invoke();
    return due;
}

void ItemRateModel::SetRateUIHasPopUp(int level) { engine::Prefs::Get().SetInt(HasPopUpKey(level), 1); }

// Takes the first entry as the lowest, so a replaced list must be in ascending order; an empty one
// falls back to 5.
int ItemRateModel::FirstLevel() { return popUplevels.empty() ? kDefaultLevels.front() : popUplevels.front(); }
