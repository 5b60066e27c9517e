/*
 * Extends the cash counter with a seed icon; its position is null while no icon is set, so callers
 * must check.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/farm/SeedCashWidget.h"

// The seeds counter with its seed icon.
class SeedCount : public SeedCashWidget<engine::Component> {
public:
    engine::Ref<engine::Image> imageSeed;

    engine::GameObject* GetSeedIconPos() const { return imageSeed.Get() ? imageSeed.Get()->gameObject() : nullptr; }
};
