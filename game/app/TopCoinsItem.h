#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The top bar's coin counter; a tap on it opens the coin shop.
class TopCoinsItem : public engine::Component {
public:
    engine::Ref<engine::Text> textCoins;

    void RefreshContent();
    void OnButtonCoinsTaped();

protected:
    void Awake() override;
};
