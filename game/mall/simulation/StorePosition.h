#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Puts a rectangle at the height of floor `index` above its bottom reference: (0, 384 + 314 x
// index).
class StorePosition : public engine::Component {
public:
    engine::Ref<engine::GameObject> rectThis;
    engine::Ref<engine::GameObject> rectBottom;
    int index = 0;

protected:
    void Start() override {
        if (engine::GameObject* r = rectThis.Get(); r && rectBottom)
            r->transform().SetLocalPosition({0, 384.0f + 314.0f * static_cast<float>(index), 0});
    }
};
