/*
 * Keeps the starter pack's bought mark in the preferences and derives the button's visibility from
 * it and the open floor count.
 */
#include "game/shop/StarterPackIcon.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"

bool StarterPackIcon::IsBought() { return engine::Prefs::Get().GetInt(kBoughtKey, 0) == 1; }

// Only stores the mark; the button follows at the next RefreshContent.
void StarterPackIcon::SetStaterPackBought() { engine::Prefs::Get().SetInt(kBoughtKey, 1); }

void StarterPackIcon::RefreshContent() {
    gameObject()->SetActive(FloorStoreOpenMananger::openLayerCount >= kMinOpenFloors && !IsBought());
}
