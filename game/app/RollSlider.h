#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// An endless scrolling background of two pieces that take turns: a piece that has left on the
// left comes back on the right.
class RollSlider : public engine::Component {
public:
    static constexpr float kLeftEdge = -683;
    static constexpr float kWrap = 1790;

    engine::Ref<engine::GameObject> transform1;
    engine::Ref<engine::GameObject> transform2;
    int speed = 100;

protected:
    void Update() override;

private:
    void Roll(engine::GameObject* piece, float dx) const;
};
