/*
 * Pays out a timed gift whose wait runs from the collection stamp kept by FreeCoins. A tap that
 * passes the clock check is stamped first, then pays either coins or cash, and the widgets are
 * redrawn at once. FreeGift drives the regular redraw and calls back into SetButtonLive here,
 * which adds the animation and the grey tint to the plain button state.
 */
#include "game/liveops/FreeBonus.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "game/app/BigNum.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/liveops/FreeCoins.h"

long long FreeBonus::GetLastCollectTime() { return FreeCoins::GetLastCollectTime(); }

void FreeBonus::SetLastCollectTime() { FreeCoins::SetLastCollectTime(); }

bool FreeBonus::CanCollect() { return FreeCoins::CanCollectAfter(rewardTime); }

void FreeBonus::SetButtonLive(bool live) {
    FreeGift::SetButtonLive(live);
    if (engine::Animator* a = buttonAnimator.Get()) a->SetEnabled(live);
    if (engine::Image* img = buttonImage.Get()) img->SetColor(live ? engine::Color::White() : materialGray);
}

// Asks the clock, not the button: the button's state is only as fresh as the last refresh.
void FreeBonus::OnButtonCollectTaped() {
    if (!CanCollect()) return;
    UISound::ButtonTaped();
    // Stamped before anything is paid, so a second tap right behind this one already fails
    // CanCollect.
    SetLastCollectTime();
    if (engine::Random::Range(0, 2) == 0) GrantCoins();
    else GrantCash();
    RefreshContent();
}

void FreeBonus::GrantCoins() {
    // The upper bound of Range is exclusive, hence the + 1: 34 and 45 can both come up.
    const int n = engine::Random::Range(kMinCoins, kMaxCoins + 1);
    UISuccessfulSolitaire::title = MultiLanguageSolitaire::GetLanguageStringById(kTitleText);
    UISuccessfulSolitaire::content = std::to_string(n) + " " + MultiLanguageSolitaire::GetLanguageStringById(kCoinsText);
    DataManager::Instance().ChangeCoinsCount(n);
    UISuccessfulSolitaire::type = UISuccessfulSolitaireType::Coins;
    // Opened last, because the title, content and type are handed over through static fields.
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
}

void FreeBonus::GrantCash() {
    DataManager& data = DataManager::Instance();
    const int cash = data.GetCurrentCashType();
    // The factors multiply to 6000, the seconds in 100 minutes, applied to the idle cash of the
    // current building.
    BigNum amount = data.GetIdleCash(cash, data.GetCurrentBuilding()) * 10.0f * 30.0f * 20.0f;
    data.ChangeCash(cash, amount);
    UISuccessful::Show(MultiLanguageSolitaire::GetLanguageStringById(kTitleText),
                       amount.GetStringForShow() + " " + MultiLanguageSolitaire::GetLanguageStringById(kCashText),
                       UISuccessfullType::Cash);
}
