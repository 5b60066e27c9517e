/*
 * Shows the level chest and starts its opening. The content is rebuilt on enabling and whenever
 * the model reports an opened chest, and IsOpenable decides both what is shown and whether a tap
 * counts.
 */
#include "game/liveops/LevelChestItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/LevelChestModel.h"
#include "game/liveops/UIChestOpenSolitaire.h"

void LevelChestItem::Awake() {
    m_openedToken = LevelChestModel::Instance().actionChestOpened.Add(this, [this] { RefreshContent(); });
}

void LevelChestItem::OnEnable() { RefreshContent(); }

void LevelChestItem::OnDestroy() {
    // The model may be gone first at shutdown, so it is asked for only if it still exists.
    if (LevelChestModel::HasInstance()) LevelChestModel::Instance().actionChestOpened.Remove(m_openedToken);
}

// Level 20 qualifies until chest 2 is recorded as opened; level 23 does not.
bool LevelChestItem::IsOpenable() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    return level % LevelChestModel::kLevelsPerChest == 0 &&
           !LevelChestModel::Instance().IsOpened(LevelChestModel::ChestOfLevel(level));
}

void LevelChestItem::RefreshContent() {
    // At level 20 this is already 30, even while chest 2 waits.
    const int target = LevelChestModel::TargetLevel(LevelDataManager::Instance().CurrentLevel());
    if (engine::Text* t = textTargetLevel.Get())
        t->SetText(MultiLanguageSolitaire::GetLanguageStringById(kLevelTextId) + " " + std::to_string(target));
    const bool openable = IsOpenable();
    if (engine::GameObject* open = objOpen.Get()) open->SetActive(openable);
    if (engine::SkeletonAnimation* chest = saChest.Get()) {
        // A time scale of 0 freezes a chest that cannot be opened.
        chest->SetTimeScale(openable ? 1.0f : 0.0f);
        if (chest->HasAnimation("standby")) chest->SetAnimation(0, "standby", true);
    }
}

void LevelChestItem::OnButtonChestInfoTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UILevelChestInfo);
}

void LevelChestItem::OnButtonChestOpenTaped() {
    UISound::ButtonTaped();
    // Checked again because the button may show an older state.
    if (!IsOpenable()) return;
    UIChestOpenSolitaire::chestType = 0;
    UIChestOpenSolitaire::recordLevelChest = true;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpenSolitaire);
    // A panel already showing took nothing; the flag must not reach the next opener.
    UIChestOpenSolitaire::recordLevelChest = false;
}
