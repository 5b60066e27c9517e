/*
 * Keeps the stored fill amount finite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    // Clamp would pass NaN through; even +infinity gives 0, not 1.
    m_fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

} // namespace engine
