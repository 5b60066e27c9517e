#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/app/BaseSingleton.h"
#include "game/liveops/Quest.h"
#include "game/liveops/QuestDefinitions.h"
#include "game/liveops/QuestState.h"
#include "game/liveops/QuestType.h"

// The chain of timed quests: one is current; it starts the first time anything asks for it,
// counts the reports of its own kind and ends only by a claim (goal met in time) or a dismiss
// (time up). Progress and start are kept per absolute place in the chain; the timers run on
// the device clock.
class QuestModel : public BaseSingleton<QuestModel> {
public:
    static constexpr const char* kCurrentIndexKey = "current_quest_index";
    static constexpr const char* kProgressKeyPrefix = "current_quest_progress";
    static constexpr const char* kStartTimeKeyPrefix = "current_quest_start_time";

    int CurrentIndex() const;
    void SetCurrentIndex(int index);

    // The current quest, loaded (and started) on the first ask after a change of place.
    const Quest& CurrentQuest();
    Quest GetQuestByIndex(int index);

    int GetQuestProgress(int index) const;
    // The stored start of quest `index` in device-clock ticks; stamps now when it has none,
    // and again when it lies after now (a clock moved back), so no quest shows more time
    // left than its limit.
    std::int64_t GetQuestStartTime(int index);
    void ChangeQuestProgress(int index, int count);

    // The report of a countable event: counts only for the current quest's kind, also past
    // its goal and its time.
    void NotifyQuestNewProgress(QuestType type, int changeAmount);
    int CurrentProgress() const { return GetQuestProgress(CurrentIndex()); }

    // Whole seconds since the current quest started (never below 0: see GetQuestStartTime).
    int ElapsedSeconds();
    // Seconds left before the current quest's time is up, 0 once it is.
    int LeftSeconds();
    QuestState State();
    // A finished quest that is still in time: its reward, and the chain moves on. Nothing,
    // and nothing changes, otherwise — so a second tap pays nothing.
    std::optional<Quest> Claim();
    // An expired quest: the chain moves on; false, changing nothing, for any other.
    bool Dismiss();
    // The home-map reminder: the current quest is finished or out of time.
    bool NeedsAttention();

    // The definitions the chain runs; read from the asset on first use.
    const QuestDefinitions& Definitions();
    void SetDefinitions(QuestDefinitions definitions);

private:
    static std::string ProgressKey(int index) { return kProgressKeyPrefix + std::to_string(index); }
    static std::string StartTimeKey(int index) { return kStartTimeKeyPrefix + std::to_string(index); }
    void MoveOn();

    std::optional<QuestDefinitions> m_definitions;
    std::optional<Quest> m_current;
};
