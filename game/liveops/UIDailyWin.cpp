/*
 * Draws the sticker board from the model and moves it on through two actions: adding today's
 * sticker and claiming a full card. Entering and claiming both go through ShowPanelState, which
 * redraws everything and may then add a sticker through AddDailyWinCount.
 */
#include "game/liveops/UIDailyWin.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/ViewShow.h"
#include "game/liveops/RewardItems.h"
#include "game/liveops/UIRewardsOpen.h"

void UIDailyWin::OnEnter() {
    UIBasePanel::OnEnter();
    ShowPanelState();
}

// A claimed reward the box has not paid yet keeps the claim button up, so the box can be
// opened again.
void UIDailyWin::ShowButtons() {
    const DailyWinModel& model = DailyWinModel::Instance();
    // A change of 0 serves as a question: it asks whether the card is full without adding to it.
    const bool full = model.ChangeFirstWinCount(0) || model.HasPendingReward();
    ViewShow::Set(DailyButtons[1], full);
    ViewShow::Set(DailyButtons[0], !full);
}

void UIDailyWin::ShowPanelState() {
    const DailyWinModel& model = DailyWinModel::Instance();
    ViewShow::Set(StatePanel, true);
    ViewShow::Set(rewardsPanel, false);
    const int count = model.GetFirsrtWinCount();
    for (int i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        ViewShow::Set(starParticle[s], false);
        if (engine::Image* sticker = DailyWinCounts[s].Get()) sticker->gameObject()->SetActive(i < count);
    }
    ShowButtons();
    const bool full = model.ChangeFirstWinCount(0) || model.HasPendingReward();
    if (engine::Text* t = tipText.Get()) t->SetText(MultiLanguageSolitaire::GetLanguageStringById(full ? kFullTipText : kTipText));
    // Runs last, because the slot loop above hides the star particles and would undo the new
    // sticker's effect. The flag is not cleared here, so the redraw after a claim asks the model
    // again.
    if (isGetDailyWin && model.IsDailyFirstWin()) AddDailyWinCount();
}

void UIDailyWin::AddDailyWinCount() {
    const int slot = DailyWinModel::Instance().AddDailyWinCount();
    // A negative slot means that no sticker was added, so there is nothing to animate.
    if (slot < 0) return;
    const size_t s = static_cast<size_t>(slot);
    ViewShow::Set(starParticle[s], true);
    if (engine::Image* sticker = DailyWinCounts[s].Get()) {
        sticker->gameObject()->SetActive(true);
        engine::Transform& t = sticker->transform();
        t.SetLocalScale(0.2f);
        engine::Sequence::Create()
            .SetTarget(sticker->gameObject())
            .Append(engine::Tweens::DOScale(t, 1.5f, 0.5f).SetEase(engine::Ease::InOutBack))
            .Append(engine::Tweens::DOScale(t, 1.0f, 0.2f));
    }
    // The new sticker may have filled the card, which swaps the buttons.
    ShowButtons();
}

void UIDailyWin::ButtonClaim() {
    // The claim comes before the redraw, so the board shows the card as the model leaves it.
    if (!DailyWinModel::Instance().ClaimCard()) return;
    ShowPanelState();
    // Set before the box opens, so it can already tell which panel sent it.
    UIRewardsOpen::panelType = UIPanelType::UIDailyWin;
    UIManager::Instance().OpenPanel(UIPanelType::UIRewardsOpen);
}

void UIDailyWin::ClosePanel() {
    for (const engine::Ref<engine::GameObject>& view : rewardItems)
        if (engine::GameObject* v = view.Get()) engine::GameObject::Destroy(v);
    // The three lists run in parallel and the shortest one sets the limit: three items with only
    // two counts grant two rewards.
    for (size_t i = 0; i < items.size() && i < itemsCount.size() && i < itemsUnlimitedSeconds.size(); ++i)
        RewardItems::Grant(items[i], itemsCount[i], itemsUnlimitedSeconds[i]);
    rewardItems.clear();
    OnCloseButtonTaped();
}
