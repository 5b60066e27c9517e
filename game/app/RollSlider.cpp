/*
 * Moves two background pieces left by the same distance each frame, so their spacing holds between
 * wraps.
 */
#include "game/app/RollSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void RollSlider::Update() {
    const float dx = engine::Time::deltaTime() * static_cast<float>(speed);
    Roll(transform1.Get(), dx);
    Roll(transform2.Get(), dx);
}

void RollSlider::Roll(engine::GameObject* piece, float dx) const {
    if (!piece) return;
    engine::Vec3 p = piece->transform().localPosition();
    p.x -= dx;
    // Adding the wrap width keeps the overshoot: a piece at -690 lands at 1100, not at a fixed
    // start, so no gap builds up.
    if (p.x < kLeftEdge) p.x += kWrap;
    piece->transform().SetLocalPosition(p);
}
