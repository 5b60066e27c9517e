/*
 * Shows the number of the newest open level and starts it on a tap. A tap makes that level
 * current, then opens the play panel, or the lives panel when the player cannot play.
 */
#include "game/farm/PlayCurrentItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UILives.h"
#include "game/farm/FarmGuide.h"
#include "game/farm/ShovelItemModel.h"
#include "game/mall/simulation/WarehouseDataManager.h"

void PlayCurrentItem::Awake() {
    MonoSingleton<PlayCurrentItem>::Awake();
    ShovelItemModel::actionCheckChanged.Add(this, [this] { RefreshContent(); });
    LevelDataManager::actionOpenLevelChanged.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void PlayCurrentItem::RefreshContent() {
    if (engine::Text* text = textLevelNumber.Get())
        text->SetText(std::to_string(LevelDataManager::Instance().OpenLevelsCount()));
    // Switches off the whole object, not just the text, until the warehouse reports the porter's
    // first start.
    gameObject()->SetActive(WarehouseDataManager::Instance().IsPorterFirstStartWork());
}

// Refused only when both are zero: no lives left and no unlimited time running.
bool PlayCurrentItem::CanPlay() {
    const LivesModel& lives = LivesModel::Instance();
    return lives.CurrentLives() != 0 || lives.GetUnlimitedLeftTime() != 0;
}

void PlayCurrentItem::OnButtonPlayTaped() {
    UISound::ButtonTaped();
    LevelDataManager& levels = LevelDataManager::Instance();
    const int open = levels.OpenLevelsCount();
    // Sent before the lives check, so a tap without lives is reported too.
    SystemPorting::SendProgress(kPlayProgressStep);
    if (open == kThirdLevel) SystemPorting::SendProgress(kThirdLevelProgressStep);
    levels.SetCurrentLevel(open);
    if (!CanPlay()) {
        // Set before the panel opens, so that it can find the level the player wanted.
        UILives::openPlayLevel = open;
        UIManager::Instance().OpenPanel(UIPanelType::UILives);
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
    // Reached only when the play panel opens; a tap stopped for lack of lives leaves this guide
    // step unfinished.
    if (!FarmGuide::FinishPlayFirstGame()) FarmGuide::SetFinishPlayFirstGame(true);
}
