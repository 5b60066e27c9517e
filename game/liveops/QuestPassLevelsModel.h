#pragma once
#include "game/app/BaseSingleton.h"

// The two standing win counters of the quest panel (a chest at 3 wins and one at 10), today's
// win count (reset each game-clock day) and a day-stamped collected flag.
class QuestPassLevelsModel : public BaseSingleton<QuestPassLevelsModel> {
public:
    static constexpr const char* kTodayKey = "QuestPassLevels";
    static constexpr const char* kTodayStampKey = "QuestPassLevelsTime";
    static constexpr const char* kCollectStampKey = "QuestPassLevelsCollectTime";
    static constexpr const char* kTenKey = "PassLevels10";
    static constexpr const char* kThreeKey = "PassLevels3";
    static constexpr int kThreeGoal = 3;
    static constexpr int kTenGoal = 10;

    // Mirrors the stored daily count.
    int indexLevels = 0;

    // Today's count; a missing or day-old stamp starts a new day at 0.
    int IndexLevels();
    void SetIndexLevels(int value);
    int PassLevels10() const;
    void SetPassLevels10(int value) const;
    int PassLevels3() const;
    void SetPassLevels3(int value) const;

    // The counter of the chest with this goal (3 or 10).
    int Counter(int goal) const { return goal == kThreeGoal ? PassLevels3() : PassLevels10(); }
    // Empties a full counter; false, changing nothing, while it has not reached its goal, so
    // its chest opens once per filling.
    bool Collect(int goal) const;
    // Either chest is ready.
    bool AnyReady() const { return PassLevels3() >= kThreeGoal || PassLevels10() >= kTenGoal; }

    // The daily stamp is today's midnight (a stamp after it, from a clock moved back, counts
    // as today).
    bool IsSameDay() const;
    void SetCollected() const;
    bool IsCollected() const;
    // Whole seconds from the game clock's now to the next midnight.
    int GetDailyLeftTime() const;

private:
    static bool IsToday(const char* stampKey);
};
