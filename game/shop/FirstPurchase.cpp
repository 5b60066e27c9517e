#include "game/shop/FirstPurchase.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UISuccessful.h"
#include "game/shop/UIShopCoins.h"

bool FirstPurchase::HasBought() { return engine::Prefs::Get().GetInt(kBoughtKey) == 1; }

void FirstPurchase::BuySuccessful() {
    DataManager::Instance().ChangeCoinsCount(UIShopCoins::itemsCoins[kCoinsEntry]);
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(316), MultiLanguage::GetLanguageStringById(322),
                       UISuccessfullType::FirstPurchase);
}

void FirstPurchase::RefreshContent() {
    engine::GameObject* shown = gameObject()->parent() ? gameObject()->parent() : gameObject();
    shown->SetActive(!HasBought());
}
