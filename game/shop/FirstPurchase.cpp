/*
 * Runs the first-purchase offer with two preference flags as its stored state: tapped and bought.
 * A tap sets the first flag and asks the host for the item, BuySuccessful pays the reward and sets
 * the second, and RefreshContent derives from them what is visible.
 */
#include "game/shop/FirstPurchase.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/app/ViewShow.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/shop/UIShopCoins.h"

namespace {
constexpr int kGotTitle = 316, kOfferName = 322;
}

bool FirstPurchase::HasBought() { return engine::Prefs::Get().GetInt(kBoughtKey, 0) == 1; }

bool FirstPurchase::IsBuyTaped() { return engine::Prefs::Get().GetInt(kTapedKey, 0) == 1; }

void FirstPurchase::BuySuccessful() {
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kGotTitle), MultiLanguage::GetLanguageStringById(kOfferName),
                       UISuccessfullType::FirstPurchase);
    // The amount is read from the coin shop's own table, so a change to that entry changes this
    // reward too.
    DataManager::Instance().ChangeCoinsCount(UIShopCoins::itemsCoins[kCoinsEntry]);
    BoosterDataManager& boosts = BoosterDataManager::Instance();
    boosts.ChangeBooster(BOOSTER_TYPE::BOOSTER_2X, 1, BOOSTER_TIME::BOOSTER_TIME_10M);
    boosts.ChangeBooster(BOOSTER_TYPE::BOOSTER_20X, 1, BOOSTER_TIME::BOOSTER_TIME_10M);
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
}

void FirstPurchase::RefreshContent() {
    ViewShow::Set(objTips, !IsBuyTaped());
    // The parent is switched when there is one, so whatever surrounds the button disappears with
    // it; without a parent the object hides itself.
    engine::GameObject* shown = gameObject()->parent() ? gameObject()->parent() : gameObject();
    shown->SetActive(!HasBought());
}

void FirstPurchase::OnButtonBuyTaped() {
    UISound::ButtonTaped();
    // The badge invites the first tap; once the player has looked, it has done its work.
    engine::Prefs::Get().SetInt(kTapedKey, 1);
    // The tapped flag is already stored here, so the badge stays away even if the purchase is not
    // completed.
    SystemPorting::BuyItem(InAppPurchaseItem::first_puchase);
    RefreshContent();
}
