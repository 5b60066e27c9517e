/*
 * Keeps the ladder's step and window start in preferences, so both outlast a run of the game. Each
 * change of the open level leads to CheckNewValid, which may start a window; GetLeftTime works out
 * the rest from the stored start.
 */
#include "game/liveops/UpToTheSkyModel.h"

#include <string>

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"
#include "game/cardgame/board/LevelDataManager.h"

UpToTheSkyModel::UpToTheSkyModel() {
    m_openLevelChanged = LevelDataManager::actionOpenLevelChanged.Subscribe([this] { CheckNewValid(); });
}

// The stored value is read on every call; -1 means no step was ever stored.
int UpToTheSkyModel::Index() {
    index = engine::Prefs::Get().GetInt(kIndexKey, -1);
    return index;
}

void UpToTheSkyModel::SetIndex(int value) {
    index = value;
    engine::Prefs::Get().SetInt(kIndexKey, value);
}

int UpToTheSkyModel::GetLeftTime() const {
    const engine::Ticks start = TickPrefs::Get(kStartTimeKey);
    if (start == 0) return 0;
    const DateTime now = GameClock::Now();
    if (start < 0 || now.ticks() <= start) return -1;
    // An hour after the start 216000 - 3600 = 212400 seconds are left. The count stays wide until
    // it is known to be below validTime, so a very old start cannot overflow the int.
    const auto seconds = static_cast<long long>(now.SecondsSince(DateTime(start)));
    return seconds < validTime ? validTime - static_cast<int>(seconds) : 0;
}

void UpToTheSkyModel::CheckNewValid() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    if (GetLeftTime() > 0) return;
    engine::IPrefs& prefs = engine::Prefs::Get();
    for (const int level : validLevels) {
        const std::string key = kHasPopUpKeyPrefix + std::to_string(level);
        // Each trigger level has its own mark, such as "up_to_sky_has_popup521", so it starts a
        // window only once.
        if (open != level || prefs.GetInt(key, 0) != 0) continue;
        prefs.SetInt(key, 1);
        TickPrefs::Set(kStartTimeKey, GameClock::Now().ticks());
        actioStatusChanged();
        SetIndex(0);
    }
}

void UpToTheSkyModel::NotifyLevelPass(bool isPass) const {
    // The switched-off event only asks whether it runs.
    (void)isPass;
    (void)IsValid();
}
