/*
 * Keeps a life count that regrows over time, with its state mirrored in preferences so that it
 * survives a restart. The constructor turns the time since the stored anchor into lives, after
 * which each call of TimePassOneSeconds advances passedSeconds; both paths end in
 * CollectWholePeriods. The count, passedSeconds and the anchor must move together: full lives go
 * with -1 and an anchor of 0, and a running period goes with a count from 0 up and a stored start.
 */
#include "game/cardgame/progression/LivesModel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/DateTime.h"
#include "game/app/SecondTickLog.h"
#include "game/app/TickPrefs.h"

LivesModel::LivesModel() {
    engine::IPrefs& prefs = engine::Prefs::Get();
    int stored = prefs.GetInt(kMaxLivesKey, kDefaultMaxLives);
    if (stored < kDefaultMaxLives || stored > kMaxLivesLimited) {
        engine::Log::Warning("LivesModel: stored maximum " + std::to_string(stored) + " is out of range; using " +
                             std::to_string(kDefaultMaxLives));
        stored = kDefaultMaxLives;
    }
    StoreMaxLives(stored);
    const engine::Ticks anchor = GetLivesLastUsedTime();
    if (anchor == 0) {
        Fill();
        return;
    }
    currentLives = std::max(0, prefs.GetInt(kCurrentLivesKey, 0));
    if (currentLives >= maxLives) {
        // An anchor left over from lives that were filled: nothing grows back.
        Fill();
        return;
    }
    const double since = DateTime::Now().SecondsSince(DateTime(anchor));
    if (since <= 0) {
        // The device clock went back (or the time zone moved west) past the anchor. Waiting for
        // the clock to pass it again could leave the player without a life for as long as the
        // clock was moved, so the period starts over from now.
        StartPeriodNow();
        return;
    }
    // The cap keeps the conversion to int in range after a very long absence.
    passedSeconds = static_cast<int>(std::min<double>(since, 1e9));
    CollectWholePeriods();
}

void LivesModel::SetCurrentLives(int lives) {
    StoreLives(lives);
    if (currentLives >= maxLives) Fill();
    else if (passedSeconds < 0) StartPeriodNow();
}

void LivesModel::StoreLives(int lives) {
    currentLives = lives;
    engine::Prefs::Get().SetInt(kCurrentLivesKey, lives);
}

void LivesModel::SetMaxLives(int lives) {
    StoreMaxLives(lives);
    // Run the unchanged count through the setter again: with 5 of 5 lives, a new maximum of 8
    // starts a period, while 7 lives under a new maximum of 5 are cut to 5.
    SetCurrentLives(currentLives);
}

void LivesModel::StoreMaxLives(int lives) {
    maxLives = lives;
    engine::Prefs::Get().SetInt(kMaxLivesKey, lives);
}

void LivesModel::AddLives(int lives) {
    // Summed in 64 bits so that a huge argument cannot overflow before the clamp.
    const int64_t sum = static_cast<int64_t>(currentLives) + lives;
    SetCurrentLives(static_cast<int>(std::clamp<int64_t>(sum, 0, maxLives)));
}

bool LivesModel::SubtracALife() {
    if (currentLives < 1) return false;
    StoreLives(currentLives - 1);
    if (passedSeconds == -1) StartPeriodNow();
    return true;
}

void LivesModel::AddMaxLives() {
    if (maxLives >= maxLivesLimited) return;
    StoreMaxLives(maxLives + 1);
    Fill();
}

void LivesModel::TimePassOneSeconds() {
    SecondTickLog::Note("LivesModel");
    if (currentLives >= maxLives || passedSeconds < 0) return;
    ++passedSeconds;
    CollectWholePeriods();
}

void LivesModel::CollectWholePeriods() {
    const int periods = passedSeconds / kPeriodSeconds;
    if (periods == 0) return;
    const engine::Ticks anchor = GetLivesLastUsedTime();
    // The anchor moves by whole periods only, so 4000 seconds give 2 lives, move it by 3600 and
    // leave 400 running. It must be stored before AddLives, because filling the lives resets it to
    // 0.
    TickPrefs::Set(kLastUsedKey, DateTime(anchor).AddSeconds(static_cast<double>(periods) * kPeriodSeconds).ticks());
    const int left = passedSeconds % kPeriodSeconds;
    AddLives(periods);
    // Reaching the maximum has set passedSeconds to -1, which the remainder must not overwrite.
    if (passedSeconds >= 0) passedSeconds = left;
}

void LivesModel::Fill() {
    StoreLives(maxLives);
    TickPrefs::Set(kLastUsedKey, 0);
    passedSeconds = -1;
}

void LivesModel::StartPeriodNow() {
    passedSeconds = 0;
    TickPrefs::Set(kLastUsedKey, DateTime::Now().ticks());
}

engine::Ticks LivesModel::GetLivesLastUsedTime() const { return TickPrefs::Get(kLastUsedKey); }

engine::Ticks LivesModel::GetUnlimitedEndTime() const { return TickPrefs::Get(kUnlimitedEndKey); }

int LivesModel::GetUnlimitedLeftTime() const {
    const engine::Ticks end = GetUnlimitedEndTime();
    if (end == 0) return 0;
    const double left = DateTime(end).SecondsSince(DateTime::Now());
    return left > 0 ? static_cast<int>(std::min<double>(left, 2e9)) : 0;
}

void LivesModel::AddUnlimitedLivesTime(int seconds) {
    const DateTime now = DateTime::Now();
    const DateTime end(GetUnlimitedEndTime());
    // An end that is 0 or already past loses to now, so the new time counts from the present.
    TickPrefs::Set(kUnlimitedEndKey, std::max(now, end).AddSeconds(seconds).ticks());
}

int LivesModel::RewardLivesCount() const { return engine::Prefs::Get().GetInt(kRewardLivesKey, 0); }

void LivesModel::SetRewardLivesCount(int count) { engine::Prefs::Get().SetInt(kRewardLivesKey, count); }
