#include "game/shop/UIHolidayOffer.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"

void UIHolidayOffer::BuySuccessful() {
    DataManager::Instance().ChangeCoinsCount(kCoins);
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
}
