#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

// Draws a flying object's trail on the "Tip" layer, above the panels it crosses.
class TrailRender : public engine::Component {
public:
    static constexpr const char* kLayer = "Tip";

    engine::Ref<engine::Canvas> m_TrailRenderer;

protected:
    void Start() override;
};
