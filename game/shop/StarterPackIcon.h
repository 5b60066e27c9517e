#pragma once
#include "game/app/MonoSingleton.h"

// The mall's starter-pack button: shown from five open floors until the pack is bought.
class StarterPackIcon : public MonoSingleton<StarterPackIcon> {
public:
    static constexpr const char* kBoughtKey = "starter_pack_bought";
    static constexpr int kMinOpenFloors = 5;

    static bool IsBought();
    static void SetStaterPackBought();
    void RefreshContent();

protected:
    void Start() override { RefreshContent(); }
};
