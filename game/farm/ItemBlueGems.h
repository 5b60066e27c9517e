#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The blue gems counter of the farm; its tap leads to the coin shop.
class ItemBlueGems : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void RefreshContent();
    void OnButtonTaped();

protected:
    void Awake() override;
};
