/*
 * Answers a tap with the button sound, then opens the quest panel.
 */
#include "game/liveops/QuestItemsInLosePanel.h"

#include "game/app/UIManager.h"
#include "game/app/UISound.h"

void QuestItemsInLosePanel::OnButtonShowQuestPanel() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIQuest);
}
