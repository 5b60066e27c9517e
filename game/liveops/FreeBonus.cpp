#include "game/liveops/FreeBonus.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BigNum.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/ViewShow.h"
#include "game/liveops/FreeCoins.h"

long long FreeBonus::GetLastCollectTime() { return FreeCoins::GetLastCollectTime(); }

void FreeBonus::SetLastCollectTime() { FreeCoins::SetLastCollectTime(); }

bool FreeBonus::CanCollect() {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && FreeCoins::WaitPassed(rewardTime);
}

void FreeBonus::Start() {
    RefreshContent();
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    InvokeRepeating("RefreshContent", 1, 1);
}

void FreeBonus::SetButtonLive(bool live) {
    if (engine::Button* b = buttonCollect.Get()) b->SetInteractable(live);
    if (engine::Animator* a = buttonAnimator.Get()) a->SetEnabled(live);
    if (engine::Image* img = buttonImage.Get()) img->SetColor(live ? engine::Color::White() : materialGray);
}

void FreeBonus::RefreshContent() {
    const TimeManager* clock = TimeManager::Instance();
    const bool timeKnown = clock && clock->isNetworkTimeReady;
    const bool ready = CanCollect();
    const bool counting = timeKnown && !ready;
    ViewShow::Set(objTips, ready);
    if (engine::Text* t = textCollect.Get()) t->gameObject()->SetActive(!counting);
    if (engine::Text* t = textCountDown.Get()) {
        t->gameObject()->SetActive(counting);
        t->SetText(FreeCoins::CountDownText(FreeCoins::SecondsLeft(rewardTime)));
    }
    SetButtonLive(ready);
}

// Asks the clock, not the button: the button's state is only as fresh as the last refresh.
void FreeBonus::OnButtonCollectTaped() {
    if (!CanCollect()) return;
    UISound::ButtonTaped();
    SetLastCollectTime();
    if (engine::Random::Range(0, 2) == 0) GrantCoins();
    else GrantCash();
    RefreshContent();
}

void FreeBonus::GrantCoins() {
    const int n = engine::Random::Range(kMinCoins, kMaxCoins + 1);
    UISuccessfulSolitaire::title = MultiLanguageSolitaire::GetLanguageStringById(kTitleText);
    UISuccessfulSolitaire::content = std::to_string(n) + " " + MultiLanguageSolitaire::GetLanguageStringById(kCoinsText);
    DataManager::Instance().ChangeCoinsCount(n);
    UISuccessfulSolitaire::type = UISuccessfulSolitaireType::Coins;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
}

void FreeBonus::GrantCash() {
    DataManager& data = DataManager::Instance();
    const int cash = data.GetCurrentCashType();
    BigNum amount = data.GetIdleCash(cash, data.GetCurrentBuilding()) * 10.0f * 30.0f * 20.0f;
    data.ChangeCash(cash, amount);
    UISuccessful::Show(MultiLanguageSolitaire::GetLanguageStringById(kTitleText),
                       amount.GetStringForShow() + " " + MultiLanguageSolitaire::GetLanguageStringById(kCashText),
                       UISuccessfullType::Cash);
}
