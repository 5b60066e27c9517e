#include "game/cardgame/progression/UIPlay.h"

#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DeviceDayKey.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/QuestModel.h"

void UIPlay::OnEnter() {
    UIBasePanel::OnEnter();
    if (auto* title = textTitle.Get())
        title->SetText(MultiLanguageSolitaire::GetLanguageStringById(kLevelTextId) + " " +
                       std::to_string(LevelDataManager::Instance().CurrentLevel()));
}

void UIPlay::OnButtonPlayTaped() {
    OnCloseAnimationFinshied();
    SystemPorting::SendProgress(kPlayProgressStep);
    QuestModel::Instance().NotifyQuestNewProgress(QuestType::PlayGames, 1);
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewSolitaireMatch);
}

int UIPlay::GetTodayFreeBoosterVideoTimes() {
    return engine::Prefs::Get().GetInt(DeviceDayKey::Today(kRetryVideoKeyPrefix));
}

void UIPlay::AddTodayFreeBoosterVideoTimes() {
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kRetryVideoKeyPrefix), GetTodayFreeBoosterVideoTimes() + 1);
}
