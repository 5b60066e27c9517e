/*
 * Keeps a won sector in one preference from payment until the prize is paid. Store writes it, Take
 * hands it out once and erases it, and PayCutShortSpins has all three wheels settle what an
 * earlier run left.
 */
#include "game/liveops/WheelPrize.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/LuckyWheelModel.h"
#include "game/liveops/WheelSpin.h"
#include "game/liveops/WinMovesWheelModel.h"

// Stored one up, so the store's default 0 reads as nothing owed.
void WheelPrize::Store(int sector) const { engine::Prefs::Get().SetInt(m_key, sector + 1); }

std::optional<int> WheelPrize::Take() const {
    engine::IPrefs& prefs = engine::Prefs::Get();
    const int stored = prefs.GetInt(m_key, 0);
    if (stored == 0) return std::nullopt;
    // Erased before the check, so a second Take finds nothing and a bad value is reported only
    // once. A stored 1 gives sector 0, and a stored kSectors gives the last one.
    prefs.DeleteKey(m_key);
    const int sector = stored - 1;
    if (sector < 0 || sector >= WheelSpin::kSectors) {
        engine::Log::Warning("Preference \"" + std::string(m_key) + "\" holds " + std::to_string(stored) +
                             ", no wheel sector; nothing paid");
        return std::nullopt;
    }
    return sector;
}

// Only looks and erases nothing; a value that is no sector also counts as owed until Take drops
// it.
bool WheelPrize::Owed() const { return engine::Prefs::Get().GetInt(m_key, 0) != 0; }

void WheelPrize::PayCutShortSpins() {
    DailyBoosterWheelModel::Instance().PayCutShortSpin();
    WinMovesWheelModel::Instance().PayCutShortSpin();
    LuckyWheelModel::Instance().PayCutShortSpin();
}
