/*
 * Shows the view and title for whatever ran out, then routes Play by lives and progress: to the
 * lives panel, the play panel or straight to the level view.
 */
#include "game/cardgame/progression/UIOutOfTools.h"

#include "engine/core/GameObject.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UILives.h"

void UIOutOfTools::OnEnter() {
    UIBasePanel::OnEnter();
    const int tool = static_cast<int>(farmTools);
    for (int i = 0; i < kTools; ++i)
        if (engine::GameObject* view = contents[i].Get()) view->SetActive(i == tool);
    // Pick and shovel have no opener, so no title of their own.
    const int title = farmTools == FarmTools::Gems ? kOutOfGemsTextId : farmTools == FarmTools::Sickle ? kOutOfSickleTextId : 0;
    if (auto* t = textTitle.Get()) t->SetText(title ? MultiLanguageSolitaire::GetLanguageStringById(title) : "");
}

void UIOutOfTools::OnButtonPlayTaped() {
    UISound::ButtonTaped();
    LevelDataManager& levels = LevelDataManager::Instance();
    const int open = levels.OpenLevelsCount();
    levels.SetCurrentLevel(open);
    // Runs the close completion directly, so this panel is finished before the next one opens.
    OnCloseAnimationFinshied();
    const LivesModel& lives = LivesModel::Instance();
    UIManager& ui = UIManager::Instance();
    // Either a life or unlimited time is enough to play. Without both, the level is handed to
    // UILives, which can open the play panel later. Otherwise open level 6 starts directly and 7
    // goes through the play panel.
    if (lives.CurrentLives() <= 0 && lives.GetUnlimitedLeftTime() <= 0) {
        UILives::openPlayLevel = open;
        ui.OpenPanel(UIPanelType::UILives);
    } else if (open > kDirectPlayLevels) {
        ui.OpenPanel(UIPanelType::UIPlay);
    } else if (BottomViewsManager* views = BottomViewsManager::Instance()) {
        views->ChangeView(BottomViewType::ViewSolitaireMatch);
    }
}
