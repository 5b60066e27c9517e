/*
 * Draws one map button from the level records and handles its tap. SetLevelNumber stores the
 * number and redraws; the tap uses that number to select the level and opens either the play panel
 * or the lives panel.
 */
#include "game/cardgame/progression/LevelButtonItem.h"

#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LevelStars.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UILives.h"

void LevelButtonItem::Awake() {
    if (auto* b = button.Get()) b->onClick.Add(this, [this] { OnButtonLevelTaped(); });
}

bool LevelButtonItem::IsWon(int level) {
    const LevelDataManager& levels = LevelDataManager::Instance();
    // The first-play record alone misses a level that was lost before it was won.
    return levels.IsPassedFirst(level) || levels.GetLevelWinTimes(level) > 0;
}

void LevelButtonItem::SetLevelNumber(int number) {
    levelNumber = number;
    Redraw();
}

void LevelButtonItem::Redraw() {
    LevelDataManager& levels = LevelDataManager::Instance();
    // Past the last level the path has no button.
    gameObject()->SetActive(levelNumber >= 1 && levelNumber <= levels.levelIndexMax);
    if (!gameObject()->activeSelf()) return;
    const bool open = levels.OpenLevelsCount() >= levelNumber;
    // A win record counts only on an open level, so a locked button keeps the locked look.
    const bool won = open && IsWon(levelNumber);
    if (auto* img = buttonImage.Get()) img->SetSprite(open ? unlockedSprites[won ? 2 : 0] : lockedSprites[0]);
    if (auto* t = textLevelNumber.Get()) {
        t->SetText(std::to_string(levelNumber));
        t->gameObject()->SetActive(open);
        t->SetOutlineColor(won ? kWonOutline : kOpenOutline);
    }
    if (auto* b = button.Get()) b->SetInteractable(open);
    if (auto* stars = levelStars.Get()) stars->SetStarCount(levels.GetLevelStarCount(levelNumber));
}

void LevelButtonItem::OnButtonLevelTaped() {
    UISound::ButtonTaped();
    // Set before either panel opens, so the chosen level is current on both paths.
    LevelDataManager::Instance().SetCurrentLevel(levelNumber);
    const LivesModel& lives = LivesModel::Instance();
    // Running unlimited time lets the player in even with 0 lives.
    if (lives.CurrentLives() <= 0 && lives.GetUnlimitedLeftTime() <= 0) {
        // Stored before the lives panel opens, so the panel can find the level the player was
        // heading for.
        UILives::openPlayLevel = levelNumber;
        UIManager::Instance().OpenPanel(UIPanelType::UILives);
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
}
