/*
 * Prepares the current level's start panel with either the Play or the Retry button, never both.
 * Play reports progress and a quest step before switching to the level view; Retry requests a
 * video. The daily video count lives in Prefs.
 */
#include "game/cardgame/progression/UIPlay.h"

#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DeviceDayKey.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/VideoResquet.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterItem.h"
#include "game/liveops/QuestModel.h"

namespace {
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add([] { UIPlay::isRetry = false; }), true);
} // namespace

// All four conditions must hold. With these limits the offer starts at 13 open levels and stands
// while today's count is 0, 1 or 2.
bool UIPlay::ShouldOfferRetry() {
    return isRetry && SystemNotify::isVideoReady && LevelDataManager::Instance().OpenLevelsCount() > retryLavel &&
           GetTodayFreeBoosterVideoTimes() < kRetryVideosPerDay;
}

void UIPlay::OnEnter() {
    UIBasePanel::OnEnter();
    const bool retry = ShouldOfferRetry();
    if (auto* retryButton = bottonRetry.Get()) retryButton->SetActive(retry);
    if (auto* play = bottonPlay.Get()) play->SetActive(!retry);
    if (auto* title = textTitle.Get())
        title->SetText(MultiLanguageSolitaire::GetLanguageStringById(kLevelTextId) + " " +
                       std::to_string(LevelDataManager::Instance().CurrentLevel()));
    for (const auto& item : boosterItems)
        if (BoosterItem* b = item.Get()) b->RefreshContent();
    // Cleared after ShouldOfferRetry has read it, so a later opening from elsewhere does not
    // inherit the retry.
    isRetry = false;
}

void UIPlay::OnButtonPlayTaped() {
    OnCloseAnimationFinshied();
    SystemPorting::SendProgress(kPlayProgressStep);
    QuestModel::Instance().NotifyQuestNewProgress(QuestType::PlayGames, 1);
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewSolitaireMatch);
}

void UIPlay::OnButtonRetryTaped() {
    OnCloseAnimationFinshied();
    SystemPorting::OpenVideoAd(VideoResquet::retry_add_booster);
}

int UIPlay::GetTodayFreeBoosterVideoTimes() {
    // The key is built for today, so a new day starts its own count and nothing has to be reset.
    return engine::Prefs::Get().GetInt(DeviceDayKey::Today(kRetryVideoKeyPrefix));
}

void UIPlay::AddTodayFreeBoosterVideoTimes() {
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kRetryVideoKeyPrefix), GetTodayFreeBoosterVideoTimes() + 1);
}
