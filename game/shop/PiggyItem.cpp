/*
 * Draws the home map's piggy from the bank's state, once at the start and again whenever the bank
 * raises changeAction. It keeps no state of its own, so RefreshContent can be called at any time.
 */
#include "game/shop/PiggyItem.h"

#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/app/ViewText.h"
#include "game/shop/PiggyBankModel.h"

void PiggyItem::Start() {
    RefreshContent();
    PiggyBankModel::Instance().changeAction.Add(this, [this] { RefreshContent(); });
}

void PiggyItem::RefreshContent() {
    const PiggyBankModel& bank = PiggyBankModel::Instance();
    // The status is read once, so the visibility, the badge and the text agree with each other.
    const PiggyStatus status = bank.GetStatus();
    // Only NotReady hides the piggy; one too empty to buy still shows its count.
    gameObject()->SetActive(status != PiggyStatus::NotReady);
    const bool full = status == PiggyStatus::Full;
    ViewShow::Set(objTip, full);
    ViewText::Set(textPiggyText,
                  full ? MultiLanguageSolitaire::GetLanguageStringById(kFullText) : std::to_string(bank.CurrentGems()));
}

void PiggyItem::OnButtonPiggyTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}
