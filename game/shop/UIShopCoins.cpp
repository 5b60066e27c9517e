/*
 * Fills the coin shop's texts and routes its taps. Coin packs go to the host and chests to
 * UIChestConfirmPurchase, offers and deliveries open their own panels, and gears are paid for and
 * delivered here. A gear sale runs in a fixed order: look up the price, take the payment, then
 * DeliverGears adds the gears, moves the price position and redraws. RefreshContent also runs on
 * enter and on resume, so balances changed elsewhere show up when the player returns.
 */
#include "game/shop/UIShopCoins.h"

#include "engine/core/Log.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/app/ViewText.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/management/UIChestConfirmPurchase.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/MallTip.h"
#include "game/shop/CoinShopPrices.h"

namespace {

constexpr int kNotEnoughCashText = 100, kNotEnoughCoinsText = 206;
// Packs are numbered from 1, and the number is cast straight to an InAppPurchaseItem, so the first
// six pack items must keep the values 1 to 6.
constexpr int kLastCoinPack = 6;

void Open(UIPanelType type) { UIManager::Instance().OpenPanel(type); }

} // namespace

void UIShopCoins::OnEnter() {
    UIBasePanel::OnEnter();
    gameObject()->SetName("UIShopCoins");
    // The coin and chest amounts are written only on enter; RefreshContent leaves them alone.
    for (size_t i = 0; i < itemsCoins.size(); ++i) ViewText::Set(textItemCoins[i], std::to_string(itemsCoins[i]));
    for (int i = 0; i < CoinShopPrices::kChestSlots; ++i)
        ViewText::Set(textChestItemCoins[static_cast<size_t>(i)], CoinShopPrices::ChestText(i));
    RefreshContent();
}

void UIShopCoins::RefreshContent() {
    // Bought for good: the entries go and do not come back while the panel lives.
    if (UIIncomeOffer::Is2xIncome()) ViewShow::Set(obj2xIncome, false);
    if (UIIdleCashOffer::Is2xIncome()) ViewShow::Set(obj2xIdle, false);
    // Set in both directions on each refresh, unlike the two offers above, so the gear section
    // appears or goes with the store's state.
    ViewShow::Set(objSkillPoints, DataMangagerStore::Instance().IsStoreOpen(kGearStoreFloor));
    for (int type = 0; type < CoinShopPrices::kTypes; ++type) RefreshGears(type);
}

// Redraws both slots of one research type. They share that type's cash balance and gear count, but
// each has its own cash and coin price.
void UIShopCoins::RefreshGears(int type) {
    const BigNum cash = DataManager::Instance().GetCash(type);
    const std::string cashText = BigNum(cash).GetStringForShow();
    const std::string gears = std::to_string(ResearchModel::Instance().GetResearchGearCount(static_cast<ResearchType>(type)));
    // A type owns the slot with its own number and the one kTypes further on.
    for (const int slot : {type, type + CoinShopPrices::kTypes}) {
        const auto i = static_cast<size_t>(slot);
        ViewText::Set(textSkillPointsCoins[i], CoinShopPrices::GearCoinText(slot));
        ViewText::Set(textSkillPointsCashes[i], CoinShopPrices::GearCashText(slot));
        if (engine::Text* price = textSkillPointsCashes[i].Get()) {
            const std::optional<BigNum> amount = CoinShopPrices::GearCashPrice(slot);
            // A slot without a cash price is sold out and counts as not affordable, so its text
            // takes the warning colour. Cash exactly equal to the price is enough.
            const bool affordable = amount && *amount <= cash;
            price->SetColor(affordable ? engine::Color{1, 1, 1} : engine::Palette::Of(engine::PaletteRole::Warning));
        }
        ViewText::Set(textSkillPointsCashCounts[i], cashText);
        ViewText::Set(textSkillPointsPointCounts[i], gears);
    }
}

void UIShopCoins::OnButtonBuyCoinsTaped(int index) {
    UISound::ButtonTaped();
    if (index < 1 || index > kLastCoinPack) {
        engine::Log::Warning("Coin shop has no coin pack " + std::to_string(index));
        return;
    }
    SystemPorting::BuyItem(static_cast<InAppPurchaseItem>(index));
}

void UIShopCoins::OnButtonIncomeOfferTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIIncomeOffer);
}

void UIShopCoins::OnButtonIdeCashOfferTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIIdleCashOffer);
}

void UIShopCoins::OnButtonPremiumDeliberyTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIPremiumDelibery);
}

void UIShopCoins::OnButtonDailyDeliveryTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIDailyDelivery);
}

// Reached only after a payment has gone through. The price position moves before the redraw, so
// the texts already show the price of the next purchase.
void UIShopCoins::DeliverGears(int slot) {
    const auto type = static_cast<ResearchType>(CoinShopPrices::TypeOf(slot));
    ResearchModel& research = ResearchModel::Instance();
    research.ChangeResearchGear(type, CoinShopPrices::GearsOf(slot));
    research.GearIndexMove(type, 1);
    RefreshContent();
}

void UIShopCoins::OnButtonBuySkillPointsByCash(int index) {
    UISound::ButtonTaped();
    const std::optional<BigNum> price = CoinShopPrices::GearCashPrice(index);
    // An empty price means sold out; returning here also keeps the dereference below valid.
    if (!price) {
        engine::Log::Info("Gear slot " + std::to_string(index) + " is sold out");
        return;
    }
    // Cash is kept per research type, so the slot is first mapped to the type whose balance pays.
    if (!DataManager::Instance().SpendCash(CoinShopPrices::TypeOf(index), *price)) {
        MallTip::Show(kNotEnoughCashText);
        return;
    }
    DeliverGears(index);
}

void UIShopCoins::OnButtonBuySkillPointsByCoin(int index) {
    UISound::ButtonTaped();
    // The cash price doubles as the sold-out test for coin purchases; its amount is not used here.
    if (!CoinShopPrices::GearCashPrice(index)) {
        engine::Log::Info("Gear slot " + std::to_string(index) + " is sold out");
        return;
    }
    // Spending is a negative change. A false result ends the purchase with the tip, before any
    // gears are added.
    if (!DataManager::Instance().ChangeCoinsCount(-CoinShopPrices::GearCoinPrice(index))) {
        MallTip::Show(kNotEnoughCoinsText);
        return;
    }
    DeliverGears(index);
}

void UIShopCoins::OnButtonBuyChestTaped(int index) {
    UISound::ButtonTaped();
    if (!CoinShopPrices::IsChestSlot(index)) {
        engine::Log::Warning("Coin shop has no chest slot " + std::to_string(index));
        return;
    }
    UIChestConfirmPurchase::Buy(index);
}

void UIShopCoins::OnButtonChestInfoTaped(int index) {
    UISound::ButtonTaped();
    if (!CoinShopPrices::IsChestSlot(index)) return;
    // The info panels are found by offset, so those after UIChestCommon must follow the order of
    // the chest slots: slot 2 opens the panel two values after it.
    Open(static_cast<UIPanelType>(static_cast<int>(UIPanelType::UIChestCommon) + index));
}

void UIShopCoins::OnButtonCloseTapedUI() {
    OnCloseButtonTaped();
    // The count starts at 0 and rises after this test, so closes that find it at 2, 5 or 8 ask for
    // the offerwall: the third, sixth and ninth.
    if (closeTapeCount % kOfferwallEvery == kOfferwallEvery - 1)
        SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_OFFERWALL);
    ++closeTapeCount;
}
