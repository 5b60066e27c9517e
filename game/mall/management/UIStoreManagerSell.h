#pragma once
#include "game/app/PanelSingleton.h"

// The panel that sells a store, elevator or warehouse manager. So far only the sold state is
// kept; the manager in question, the rosters and the payment are not yet.
class UIStoreManagerSell : public PanelSingleton<UIStoreManagerSell> {
public:
    bool isSold = false;

    // The video reward: the manager sold for all of its hiring cash.
    void SellFor100() { isSold = true; }
};
