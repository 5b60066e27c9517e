#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps the garden's backdrop a little taller than the stack of shelves as shelves are added.
class ShelfBackgroundController : public engine::Component {
public:
    static constexpr float kHeightFactor = 1.15f;
    static constexpr float kExtraHeight = 200.0f;

    engine::Ref<engine::GameObject> transformBackground;
    engine::Ref<engine::GameObject> transformContent;
    float oldY = 0;

    static float BackdropHeight(float contentHeight) { return contentHeight * kHeightFactor + kExtraHeight; }

protected:
    void Update() override;
};
