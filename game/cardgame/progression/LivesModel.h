#pragma once
#include "game/app/SecondTickLog.h"
#include "game/app/BaseSingleton.h"

// The player's lives. So far the count, the taking of a life (which starts a regeneration
// period) and the unlimited-lives time left are kept; regeneration, grants, bonus lives and a
// higher maximum are not yet.
class LivesModel : public BaseSingleton<LivesModel> {
public:
    static constexpr const char* kMaxLivesKey = "max_lives";
    static constexpr const char* kCurrentLivesKey = "current_lives";
    static constexpr const char* kLastUsedKey = "lives_last_used_time";
    static constexpr const char* kUnlimitedEndKey = "lives_unlimited_end_time";
    static constexpr int kDefaultMaxLives = 5;

    LivesModel();

    int maxLives = kDefaultMaxLives;
    // Seconds into the running regeneration period, -1 while none runs.
    int passedSeconds = -1;

    int CurrentLives() const { return currentLives; }
    void SetCurrentLives(int lives);
    // Takes one life; false, changing nothing, when none is left.
    bool SubtracALife();
    // Whole seconds of unlimited lives left on the device clock, 0 when none.
    int GetUnlimitedLeftTime() const;

    // One second of the regeneration countdown.
    void TimePassOneSeconds() { SecondTickLog::Note("LivesModel"); }

private:
    int currentLives = kDefaultMaxLives;
};
