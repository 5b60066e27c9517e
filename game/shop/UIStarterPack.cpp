#include "game/shop/UIStarterPack.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UISuccessful.h"

void UIStarterPack::BuySuccessful() {
    DataManager::Instance().ChangeCoinsCount(kCoins);
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(199), MultiLanguage::GetLanguageStringById(306),
                       UISuccessfullType::StarterPack);
}
