#include "game/liveops/QuestModel.h"

#include <algorithm>

#include "engine/io/Prefs.h"

void QuestModel::NotifyQuestNewProgress(QuestType type, int changeAmount) {
    engine::IPrefs& prefs = engine::Prefs::Get();
    const int index = prefs.GetInt(kCurrentIndexKey, 0);
    if (index < 0 || index >= static_cast<int>(questTypes.size()) || questTypes[index] != type) return;
    prefs.SetInt(ProgressKey(index), std::max(0, prefs.GetInt(ProgressKey(index), 0) + changeAmount));
}

int QuestModel::CurrentProgress() const {
    engine::IPrefs& prefs = engine::Prefs::Get();
    return prefs.GetInt(ProgressKey(prefs.GetInt(kCurrentIndexKey, 0)), 0);
}
