/*
 * Open calls the opener kept in a function-local static if one is set, and otherwise opens the
 * UIShopCoins panel.
 */
#include "game/app/CoinShopLink.h"

#include "game/app/UIManager.h"

void CoinShopLink::SetOpener(Opener opener) { Current() = std::move(opener); }

void CoinShopLink::Open() {
    if (const Opener& open = Current()) {
        open();
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}

CoinShopLink::Opener& CoinShopLink::Current() {
    static Opener opener;
    return opener;
}
