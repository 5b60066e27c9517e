/*
 * Shows waiting rank-ups one panel at a time. QueueRankUps fills the finish view's list, OnEnter
 * draws the old rank, and after a delay LevelChange swaps in the new one. Claim closes the panel
 * and pays out, and the end of the close animation updates the list.
 */
#include "game/cardgame/progression/UILevelUP.h"

#include <algorithm>

#include "engine/ui/UITweens.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UISound.h"
#include "game/app/ViewFinishController.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UserLevel.h"
#include "game/cardgame/progression/UserLevelModel.h"

// Adds just the shortfall: with three rank-ups waiting and one panel queued it adds two, and
// calling it again adds none.
void UILevelUP::QueueRankUps() {
    const auto& list = ViewFinishController::listWinOpenPanels;
    int queued = static_cast<int>(std::count(list.begin(), list.end(), UIPanelType::UILevelUp));
    for (const int waiting = UserLevelModel::Instance().UnclaimedRankUps(); queued < waiting; ++queued)
        ViewFinishController::AddWinPanels(UIPanelType::UILevelUp);
}

void UILevelUP::OnEnter() {
    UIBasePanel::OnEnter();
    const UserLevelModel& model = UserLevelModel::Instance();
    // With several rank-ups waiting, each panel shows the next of them in turn.
    const int L = std::max(1, model.level - std::max(0, model.UnclaimedRankUps() - 1));
    // LevelChange runs later and reads this stored value instead of working it out again. With
    // model level 7 and three unclaimed, L is 7 - 2 = 5, so this panel turns 5 into 6.
    shownLevel = L;
    if (auto* t = textLevel.Get()) t->SetText(std::to_string(L));
    if (auto* t = textNextNewFrameLevel.Get())
        t->SetText(MultiLanguageSolitaire::GetLanguageStringById(kNewFrameText) + " " + std::to_string(NextFrameRank(L)));
    if (auto* audio = AudioManager::Instance()) audio->PlayEffectSeparate("level_up_up");
    // The badge shows when the new number L + 1 is a multiple of 5, as when 4 turns into 5.
    if (auto* badge = objNewFrame.Get()) badge->SetActive(L % 5 == 4);
    if (auto* fill = imageFill.Get()) fill->SetFillAmount(1);
    if (auto* frame = imageFrame.Get()) frame->SetColor(UserLevel::FrameColor((L - 1) / 5));
    if (auto* avatar = imageAvatar.Get()) avatar->SetColor(UserLevel::AvatarColor(L - 1));
    // Drops an animation left from an earlier opening, which would otherwise call LevelChange a
    // second time.
    StopAllCoroutines();
    StartCoroutine(Animate());
}

engine::Coroutine UILevelUP::Animate() {
    co_await engine::WaitForSeconds(kChangeAt);
    LevelChange();
}

void UILevelUP::LevelChange() {
    const int L = shownLevel;
    if (auto* t = textLevel.Get()) t->SetText(std::to_string(L + 1));
    if (auto* fill = imageFill.Get()) {
        fill->SetFillAmount(0);
        // Only the last waiting rank-up has the bar's present progress; earlier ones end full.
        const UserLevelModel& model = UserLevelModel::Instance();
        engine::UITweens::DOFillAmount(*fill, L == model.level ? model.per : 1.0f, kFillSeconds);
    }
    if (auto* frame = imageFrame.Get()) frame->SetColor(UserLevel::FrameColor((L + 1) / 5));
    if (auto* avatar = imageAvatar.Get()) avatar->SetColor(UserLevel::AvatarColor(L));
}

// The panel closes whether or not a rank-up could be claimed; a false ClaimRankUp skips both the
// lives and the gems.
void UILevelUP::OnButtonClaimTaped() {
    UISound::ButtonTaped();
    Close();
    if (!UserLevelModel::Instance().ClaimRankUp()) return;
    LivesModel& lives = LivesModel::Instance();
    lives.AddLives(lives.MaxLives());
    DataManager::Instance().ChangeBlueGemsCount(kClaimGems);
}

void UILevelUP::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    ViewFinishController::RemoveWinPanels(UIPanelType::UILevelUp);
}
