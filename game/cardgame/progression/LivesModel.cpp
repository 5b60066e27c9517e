#include "game/cardgame/progression/LivesModel.h"

#include "engine/io/Prefs.h"
#include "game/app/DateTime.h"
#include "game/app/TickPrefs.h"

LivesModel::LivesModel() {
    engine::IPrefs& prefs = engine::Prefs::Get();
    maxLives = prefs.GetInt(kMaxLivesKey, kDefaultMaxLives);
    prefs.SetInt(kMaxLivesKey, maxLives);
    const engine::Ticks anchor = TickPrefs::Get(kLastUsedKey);
    if (anchor == 0) {
        SetCurrentLives(maxLives);
        return;
    }
    currentLives = prefs.GetInt(kCurrentLivesKey);
    // The period goes on from the anchor; a clock set back before it runs none.
    passedSeconds = DateTime::Now() > DateTime(anchor) ? 0 : -1;
}

void LivesModel::SetCurrentLives(int lives) {
    currentLives = lives;
    engine::Prefs::Get().SetInt(kCurrentLivesKey, lives);
}

bool LivesModel::SubtracALife() {
    if (currentLives < 1) return false;
    SetCurrentLives(currentLives - 1);
    if (passedSeconds == -1) {
        passedSeconds = 0;
        TickPrefs::Set(kLastUsedKey, DateTime::Now().ticks());
    }
    return true;
}

int LivesModel::GetUnlimitedLeftTime() const {
    const engine::Ticks end = TickPrefs::Get(kUnlimitedEndKey);
    if (end == 0) return 0;
    const double left = DateTime(end).SecondsSince(DateTime::Now());
    return left > 0 ? static_cast<int>(left) : 0;
}
