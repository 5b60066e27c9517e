#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A floor-number label: it stands (number - 1) x 314 above its bottom reference and shows its
// number.
class FloorNum : public engine::Component {
public:
    int number = 1;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::Text> label;

protected:
    void Start() override;
};
