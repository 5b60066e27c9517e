/*
 * Passes loop progress, mirrored on odd yoyo loops and eased, to a stored function.
 */
#include "engine/tween/ProgressTween.h"

namespace engine {

void ProgressTween::Startup() {
    if (m_start) m_start(relative);
}

void ProgressTween::ApplyAt(int loop, float t, bool) { m_apply(LoopProgress(loop, t)); }

} // namespace engine
