#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The inventory's lives row: lives of the maximum, or the unlimited time left on the row that
// shows it; a tap opens the lives panel.
class InventoryHeartItem : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    bool isUnlimited = false;

    void RefreshContent();
    void OnButtonTaped();

protected:
    void Start() override { RefreshContent(); }
};
