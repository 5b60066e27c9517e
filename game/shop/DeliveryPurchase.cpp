/*
 * Grants a delivery from just its prefix and first coins, without a DeliveryModel.
 */
#include "game/shop/DeliveryPurchase.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/GameClock.h"
#include "game/app/MultiLanguage.h"
#include "game/app/TickPrefs.h"
#include "game/app/UISuccessful.h"

void DeliveryPurchase::Grant(std::string_view dataPrefix, int firstCoins) {
    engine::Prefs::Get().SetInt(BoughtKey(dataPrefix), 1);
    TickPrefs::Set(CollectTimeKey(dataPrefix), GameClock::Now().ticks());
    DataManager::Instance().ChangeCoinsCount(firstCoins);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(316),
                       std::to_string(firstCoins) + " " + MultiLanguage::GetLanguageStringById(19), UISuccessfullType::Coin);
}

// This suffix and the one in CollectTimeKey equal those in DeliveryModel.cpp. They have to change
// together, or a purchase granted here would not be seen by the model.
std::string DeliveryPurchase::BoughtKey(std::string_view dataPrefix) {
    return std::string(dataPrefix) + "collect_bought";
}

std::string DeliveryPurchase::CollectTimeKey(std::string_view dataPrefix) {
    return std::string(dataPrefix) + "collect_time";
}
