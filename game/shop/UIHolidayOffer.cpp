#include "game/shop/UIHolidayOffer.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UISuccessful.h"

void UIHolidayOffer::BuySuccessful() {
    DataManager::Instance().ChangeCoinsCount(kCoins);
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(199), MultiLanguage::GetLanguageStringById(320),
                       UISuccessfullType::HolidayOffer);
}
