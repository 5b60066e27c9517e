#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The card body's turn about its vertical axis, which the engine's flat transforms do not
// have: `yaw` (degrees) narrows the body by |cos yaw| and, past 90 degrees, shows the back
// instead of the front, so the picture changes sides halfway through a turn. `lift` is the
// body's own scale (a selected card grows).
class CardSide : public engine::Component {
public:
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> front;

    float yaw = 0;
    float lift = 1;

    bool ShowsBack() const;
    // Applies yaw and lift to the body now (also done every frame).
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};
