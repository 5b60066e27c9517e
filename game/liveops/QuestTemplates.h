#pragma once

namespace engine {
class GameObject;
}

// The quest side's templates: the quest panel with the quest widget and the two win
// counters, the home map's quest button ("ItemQuestMap") and the failed-level panel's quest
// button ("QuestItemsInLosePanel").
class QuestTemplates {
public:
    static void Register();
};
