#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Gives every glyph of the text on its object a vertical two-colour gradient while it is enabled.
class GradientText : public engine::Component {
public:
    engine::Color colorTop{1, 0, 0, 1};
    engine::Color colorBottom{0, 1, 0, 1};

    // Applies the colours again after they were changed.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
