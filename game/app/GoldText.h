#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// Shows the player's coins as a plain number, again at every coin change.
class GoldText : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void Refresh();

protected:
    void Awake() override;
};
