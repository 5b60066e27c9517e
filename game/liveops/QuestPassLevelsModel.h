#pragma once
#include "game/app/BaseSingleton.h"

// Counts of won levels for the pass-level quests: today's (reset each game-clock day) and two
// running totals.
class QuestPassLevelsModel : public BaseSingleton<QuestPassLevelsModel> {
public:
    static constexpr const char* kTodayKey = "QuestPassLevels";
    static constexpr const char* kTodayStampKey = "QuestPassLevelsTime";
    static constexpr const char* kTenKey = "PassLevels10";
    static constexpr const char* kThreeKey = "PassLevels3";

    // Today's count; a missing or day-old stamp starts a new day at 0.
    int IndexLevels() const;
    void SetIndexLevels(int value) const;
    int PassLevels10() const;
    void SetPassLevels10(int value) const;
    int PassLevels3() const;
    void SetPassLevels3(int value) const;
};
