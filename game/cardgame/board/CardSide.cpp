/*
 * Imitates a turn in depth on a flat body by swapping sides and squeezing the width.
 */
#include "game/cardgame/board/CardSide.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

bool CardSide::ShowsBack() const {
    // Brings negative yaws into range: -90 becomes 270, which still shows the front.
    const float y = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f);
    return y > 90.0f && y < 270.0f;
}

void CardSide::Apply() {
    const bool showBack = ShowsBack();
    if (auto* b = back.Get(); b && b->activeSelf() != showBack) b->SetActive(showBack);
    if (auto* f = front.Get(); f && f->activeSelf() == showBack) f->SetActive(!showBack);
    const float narrow = std::fabs(std::cos(yaw * std::numbers::pi_v<float> / 180.0f));
    transform().SetLocalScale(engine::Vec3{lift * narrow, lift, 1});
}
