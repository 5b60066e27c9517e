#pragma once
#include <string>
#include <vector>

#include "game/app/BaseSingleton.h"
#include "game/liveops/QuestType.h"

// The timed quests' progress. Only the progress report is kept so far: the quest definitions,
// their timers and rewards are not, so the kinds of the quests are whatever was handed to
// SetQuestTypes (none at first, and then no report counts).
class QuestModel : public BaseSingleton<QuestModel> {
public:
    static constexpr const char* kCurrentIndexKey = "current_quest_index";
    static constexpr const char* kProgressKeyPrefix = "current_quest_progress";

    // The kind of each quest, by its index.
    void SetQuestTypes(std::vector<QuestType> types) { questTypes = std::move(types); }

    // Adds `changeAmount` to the current quest's stored progress (never below 0) when the
    // current quest is of kind `type`; any other kind changes nothing.
    void NotifyQuestNewProgress(QuestType type, int changeAmount);
    int CurrentProgress() const;

private:
    static std::string ProgressKey(int index) { return kProgressKeyPrefix + std::to_string(index); }
    std::vector<QuestType> questTypes;
};
