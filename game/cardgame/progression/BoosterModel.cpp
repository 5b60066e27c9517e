/*
 * Keeps the state of each booster in the preference store, under a key made of a prefix and the
 * booster's name, beside a constant table of unlock levels, gifts and prices. Types are checked
 * against that table first: one outside it reads as zero or false and writes nothing. Changes to
 * selections and tips, and received boosters, are announced through the two actions.
 */
#include "game/cardgame/progression/BoosterModel.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "game/app/TickPrefs.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {

struct BoosterRow {
    int unlockLevel;
    int freeCount;
    int price;
    int valuationType;
};
// Indexed by the enum's number, so the rows must stay in BoosterType order with one for each value
// below Count. Wild is 3 and gets the fourth row: unlock level 6, two free, price 180.
constexpr BoosterRow kRows[] = {
    {3, 3, 100, 0},   // Turnover
    {8, 3, 100, 0},   // Add3Cards
    {19, 3, 100, 0}, // AddJoker
    {6, 2, 180, 0},   // Wild
    {16, 1, 580, 0}, // Fireworks
    {1, 3, 100, 0},   // Undo
    {1, 3, 180, 0},   // Add5Cards
};

const BoosterRow* Row(BoosterType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(BoosterType::Count) ? &kRows[i] : nullptr;
}

} // namespace

bool BoosterModel::Valid(BoosterType type) {
    if (Row(type)) return true;
    engine::Log::Warning("BoosterModel: no booster " + std::to_string(static_cast<int>(type)));
    return false;
}

std::string BoosterModel::Key(const char* prefix, BoosterType type) {
    // For example, the count of Wild is kept under "booster_count_Wild"; renaming a prefix or a
    // booster would leave its stored value behind.
    return std::string(prefix).append(BoosterTypeName(type));
}

int BoosterModel::GetUnlockLevel(BoosterType type) { return Valid(type) ? Row(type)->unlockLevel : 0; }
int BoosterModel::GetFreeCount(BoosterType type) { return Valid(type) ? Row(type)->freeCount : 0; }
int BoosterModel::GetPrice(BoosterType type) { return Valid(type) ? Row(type)->price : 0; }
int BoosterModel::GetValuationType(BoosterType type) { return Valid(type) ? Row(type)->valuationType : 0; }

bool BoosterModel::IsSet(const char* prefix, BoosterType type) const {
    return Valid(type) && engine::Prefs::Get().GetInt(Key(prefix, type), 0) == 1;
}

void BoosterModel::SetFlag(const char* prefix, BoosterType type, bool on) {
    if (Valid(type)) engine::Prefs::Get().SetInt(Key(prefix, type), on ? 1 : 0);
}

bool BoosterModel::IsUnLocked(BoosterType type) const {
    // The comparison is strict: Wild, with unlock level 6, opens when the count of open levels
    // reaches 7.
    return Valid(type) && LevelDataManager::Instance().OpenLevelsCount() > GetUnlockLevel(type);
}

bool BoosterModel::HasNewShowed(BoosterType type) const {
    return IsUnLocked(type) && engine::Prefs::Get().GetInt(Key(kShowedKey, type), 0) == 0;
}

void BoosterModel::SetNewShowed(BoosterType type) { SetFlag(kShowedKey, type, true); }

bool BoosterModel::IsBoosterNewAdded(BoosterType type) const { return IsSet(kNewAddKey, type); }

void BoosterModel::SetBoosterNewAddedRead(BoosterType type) { SetFlag(kNewAddKey, type, false); }

int BoosterModel::GetNewBooster() const {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    int due = -1;
    for (int j = 0; j < static_cast<int>(BoosterType::Count); ++j) {
        const auto type = static_cast<BoosterType>(j);
        const int unlock = GetUnlockLevel(type);
        // A later match replaces an earlier one, so the highest enum number wins, not the highest
        // level. With 9 open levels and nothing shown yet, Turnover (0), Add3Cards (1) and Wild
        // (3) match and 3 is returned. Unlock level 1 is left out.
        if (open >= unlock && unlock > 1 && HasNewShowed(type)) due = j;
    }
    return due;
}

int BoosterModel::GetCount(BoosterType type) const {
    return Valid(type) ? engine::Prefs::Get().GetInt(Key(kCountKey, type), 0) : 0;
}

bool BoosterModel::ChangeCount(BoosterType type, int count, bool isBonus) {
    if (!Valid(type)) return false;
    // Summed in 64 bits, so a result above the largest int is seen and refused instead of
    // overflowing.
    const int64_t n = static_cast<int64_t>(GetCount(type)) + count;
    const bool changed = n >= 0 && n <= std::numeric_limits<int>::max();
    if (changed) {
        engine::Prefs::Get().SetInt(Key(kCountKey, type), static_cast<int>(n));
        if (n == 0) SetChecked(type, false);
    } else if (n > 0) {
        engine::Log::Warning("BoosterModel: " + std::string(BoosterTypeName(type)) + " count would pass the largest count; "
                             "left as it was");
    }
    if (count > 0 && isBonus) MarkReceived(type);
    return changed;
}

bool BoosterModel::IsChecked(BoosterType type) const { return IsSet(kCheckedKey, type); }

void BoosterModel::SetChecked(BoosterType type, bool isChecked) {
    // SetFlag checks the type too; returning here also keeps listeners from being told of a change
    // that was not stored.
    if (!Valid(type)) return;
    SetFlag(kCheckedKey, type, isChecked);
    OnChangeBoosterType();
}

bool BoosterModel::IsShowTips(BoosterType type) const { return IsSet(kShowTipKey, type); }

void BoosterModel::SetShowTips(BoosterType type, bool isShow) {
    if (!Valid(type)) return;
    SetFlag(kShowTipKey, type, isShow);
    engine::Log::Debug(std::string("SetShowTips ") + (isShow ? "true" : "false"));
    OnChangeBoosterType();
}

engine::Ticks BoosterModel::GetUnlimitedEndTime(BoosterType type) const {
    return Valid(type) ? TickPrefs::Get(Key(kUnlimitedEndKey, type)) : 0;
}

int BoosterModel::GetUnlimitedLeftTime(BoosterType type) const {
    const engine::Ticks end = GetUnlimitedEndTime(type);
    if (end == 0) return 0;
    const engine::Ticks left = end - engine::DeviceClock::Get().LocalNow();
    // Fractions are cut off: 90.7 seconds left gives 90, and the last part of a second already
    // counts as 0.
    return left <= 0 ? 0 : static_cast<int>(left / engine::kTicksPerSecond);
}

void BoosterModel::AddUnlimitedTime(BoosterType type, int seconds) {
    if (!Valid(type)) return;
    const std::string key = Key(kUnlimitedEndKey, type);
    const engine::Ticks now = engine::DeviceClock::Get().LocalNow();
    const engine::Ticks end = TickPrefs::Get(key);
    // Extends a running period and restarts an expired one from now: 300 seconds added to 600 left
    // make 900, added to an old end they make 300.
    TickPrefs::Set(key, (end > now ? end : now) + seconds * engine::kTicksPerSecond);
    MarkReceived(type);
}

void BoosterModel::MarkReceived(BoosterType type) {
    actionAddCountOrTime();
    SetFlag(kNewAddKey, type, true);
}
