#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/app/MonoSingleton.h"
#include "game/farm/SeedCashWidget.h"

// The seeds counter that flying coins land on. Coin flights that must outlive their panel run
// on it, so the last one made is the one they find.
class ItemSeed : public SeedCashWidget<MonoSingleton<ItemSeed>> {
public:
    engine::Ref<engine::Image> imageSeed;

    engine::GameObject* GetSeedIconPos() const { return imageSeed.Get() ? imageSeed.Get()->gameObject() : nullptr; }
};
