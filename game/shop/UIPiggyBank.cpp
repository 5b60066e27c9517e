/*
 * Shows the piggy's gems with a look chosen by its status, sells it through the host and pays it
 * out. RefreshContent reads the status once and derives the texts, the button state and the
 * animation from it. A tap only requests the purchase; NotifyUserHaveBought does the paying. All
 * piggy state lives in PiggyBankModel, which both paths share.
 */
#include "game/shop/UIPiggyBank.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/ViewFinishController.h"
#include "game/app/ViewText.h"
#include "game/shop/PiggyBankModel.h"

namespace {

// What one status shows: two text ids, an animation, and whether that animation loops.
struct StatusLook {
    int bold;
    int info;
    const char* animation;
    bool loop;
};

constexpr const char* kResting = "animation2";
constexpr const char* kStandby = "standy";

// Any status other than the two named falls to the default, which is the one look that does not
// loop.
StatusLook LookOf(PiggyStatus status) {
    switch (status) {
    case PiggyStatus::ReadyToBuy: return {63, 64, kStandby, true};
    case PiggyStatus::Full: return {65, 66, kResting, true};
    default: return {32, 33, kResting, false};
    }
}

const std::string& CardText(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

} // namespace

void UIPiggyBank::NotifyUserHaveBought() {
    PiggyBankModel& bank = PiggyBankModel::Instance();
    // Checked again here, apart from the tap, because the status may have changed between the
    // request and the report.
    if (!bank.IsBuyable()) {
        engine::Log::Warning("Piggy bank report while the piggy cannot be bought; nothing changed");
        return;
    }
    // The success panel takes its contents from these static fields, so they are filled before it
    // is opened.
    UISuccessfulSolitaire::title = CardText(kTitleText);
    UISuccessfulSolitaire::content = CardText(kContentText);
    UISuccessfulSolitaire::type = UISuccessfulSolitaireType::PiggyBank;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
    // The gems are read and paid before the next line sets them to 0; swapping the two would pay
    // nothing.
    DataManager::Instance().ChangeGemsCount(bank.CurrentGems());
    bank.SetCurrentGems(0);
    bank.SetPiggyBought();
}

void UIPiggyBank::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UIPiggyBank::RefreshContent() {
    PiggyBankModel& bank = PiggyBankModel::Instance();
    // One status feeds both the look and the buyable test, so the texts and the button cannot
    // disagree within a refresh.
    const PiggyStatus status = bank.GetStatus();
    const bool buyable = PiggyBankModel::IsBuyable(status);
    const StatusLook look = LookOf(status);
    ViewText::Set(textGemsCount, std::to_string(bank.CurrentGems()));
    ViewText::Set(textBold, CardText(look.bold));
    ViewText::Set(textInfo, CardText(look.info));
    if (engine::Button* button = buttonCollect.Get()) button->SetInteractable(buyable);
    // The button's pulse runs only while the button can be pressed.
    if (engine::Animator* pulse = buttonAnimator.Get()) pulse->SetEnabled(buyable);
    if (engine::SkeletonAnimation* piggy = skeletonGraphicPiggy.Get()) {
        // Both calls use track 0, so a looping look takes over from this single resting play. For
        // the default look it is the only animation set.
        piggy->SetAnimation(0, kResting, false);
        if (look.loop) piggy->SetAnimation(0, look.animation, true);
    }
}

void UIPiggyBank::OnButtonCollectTaped() {
    UISound::ButtonTaped();
    if (!PiggyBankModel::Instance().IsBuyable()) return;
    SystemPorting::BuyItem(InAppPurchaseItem::piggyBank);
}

void UIPiggyBank::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    // Takes this panel off the win panels once its closing animation has ended, after the base
    // class has done its own part.
    ViewFinishController::RemoveWinPanels(UIPanelType::UIPiggyBank);
}
