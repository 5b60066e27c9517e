#include "game/shop/UIStarterPack.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"

void UIStarterPack::BuySuccessful() {
    DataManager::Instance().ChangeCoinsCount(kCoins);
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
}
