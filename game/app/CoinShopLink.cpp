#include "game/app/CoinShopLink.h"

#include "engine/core/Log.h"

void CoinShopLink::SetOpener(Opener opener) { Current() = std::move(opener); }

void CoinShopLink::Open() {
    if (const Opener& open = Current()) {
        open();
        return;
    }
    engine::Log::Info("Coin shop asked for, but no panel manager is there to open it");
}

CoinShopLink::Opener& CoinShopLink::Current() {
    static Opener opener;
    return opener;
}
