/*
 * Keeps the gauge level between empty and full; Start switches the disco on and the Drain call
 * that reaches empty switches it off.
 */
#include "game/mall/simulation/DiscoGauge.h"

#include <algorithm>
#include <cmath>

float DiscoGauge::GiftTarget() const { return m_discoing ? m_value : std::min(kFull, m_value + kPerGift); }

void DiscoGauge::SetValue(float value) {
    // std::clamp lets a NaN through, and every later comparison with the level would then be
    // false.
    if (!std::isfinite(value)) return;
    m_value = std::clamp(value, kEmpty, kFull);
}

bool DiscoGauge::Start() {
    if (m_discoing) return false;
    m_discoing = true;
    m_value = kFull;
    return true;
}

bool DiscoGauge::Drain(float seconds) {
    if (!m_discoing) return false;
    m_value -= kDrainPerSecond * std::max(0.0f, seconds);
    if (m_value > kEmpty) return false;
    m_value = kEmpty;
    m_discoing = false;
    return true;
}

int DiscoGauge::HandleSprite() const {
    if (m_value < 0.3f) return 0;
    if (m_value < 0.55f) return 1;
    return 2;
}
