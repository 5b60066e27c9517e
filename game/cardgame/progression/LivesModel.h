#pragma once
#include "engine/platform/Ticks.h"
#include "game/app/BaseSingleton.h"

// The player's lives: a count up to a maximum that grows back one life per regeneration period
// on the device's local clock, a stock of bonus lives to spend later, and a period of unlimited
// lives. Built once per process; building it counts the lives that grew back while the game was
// closed. Views poll it; it raises no events.
class LivesModel : public BaseSingleton<LivesModel> {
public:
    static constexpr const char* kMaxLivesKey = "max_lives";
    static constexpr const char* kCurrentLivesKey = "current_lives";
    static constexpr const char* kLastUsedKey = "lives_last_used_time";
    static constexpr const char* kUnlimitedEndKey = "lives_unlimited_end_time";
    static constexpr const char* kRewardLivesKey = "reward_lives_coount";
    static constexpr int kDefaultMaxLives = 5;
    static constexpr int kMaxLivesLimited = 8;
    static constexpr int kPeriodSeconds = 1800;

    LivesModel();

    // The highest maximum that can be bought.
    const int maxLivesLimited = kMaxLivesLimited;
    // Seconds into the running regeneration period, -1 while none runs.
    int passedSeconds = -1;

    int CurrentLives() const { return currentLives; }
    // Never past the maximum. Below it a regeneration period runs from now unless one runs
    // already; at it none runs.
    void SetCurrentLives(int lives);
    int MaxLives() const { return maxLives; }
    // The lives follow the new maximum: cut to it, or growing back towards it.
    void SetMaxLives(int lives);

    // Adds lives, never past the maximum; reaching it ends the regeneration period.
    void AddLives(int lives);
    // Takes one life, starting a regeneration period when none runs; false, changing nothing,
    // when none is left. Unlimited lives do not spare it.
    bool SubtracALife();
    // One more maximum life, up to the limit, and the lives filled to it.
    void AddMaxLives();
    // One second of the regeneration countdown.
    void TimePassOneSeconds();

    // The start of the running regeneration period, 0 for none.
    engine::Ticks GetLivesLastUsedTime() const;
    // When unlimited lives end, 0 when never bought.
    engine::Ticks GetUnlimitedEndTime() const;
    // Whole seconds of unlimited lives left, 0 when none (less than a second counts as none).
    int GetUnlimitedLeftTime() const;
    // Extends a running unlimited period, or starts one now.
    void AddUnlimitedLivesTime(int seconds);

    // The stock of bonus lives not yet used.
    int RewardLivesCount() const;
    void SetRewardLivesCount(int count);

private:
    void StoreLives(int lives);
    void StoreMaxLives(int lives);
    // Lives full: no period runs and none is anchored.
    void Fill();
    // Hands out the lives of the whole periods passed since the anchor and moves it on by them.
    void CollectWholePeriods();
    void StartPeriodNow();

    int maxLives = kDefaultMaxLives;
    int currentLives = kDefaultMaxLives;
};
