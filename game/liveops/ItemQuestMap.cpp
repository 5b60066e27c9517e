/*
 * Shows the quest button's badge and runs its animation while a quest pass level is ready or a
 * quest needs attention, and opens the quest panel on a tap.
 */
#include "game/liveops/ItemQuestMap.h"

#include "engine/anim/Animator.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestPassLevelsModel.h"

void ItemQuestMap::RefreshContent() {
    const bool calls = QuestPassLevelsModel::Instance().AnyReady() || QuestModel::Instance().NeedsAttention();
    if (engine::GameObject* tips = objTips.Get()) tips->SetActive(calls);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(calls);
}

void ItemQuestMap::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIQuest);
}
