/*
 * Starts a list's glide after killing the tweens already running on that scroll, which would
 * otherwise keep overwriting the new start position.
 */
#include "game/liveops/ScrollGlide.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

void ScrollGlide::Run(const engine::Ref<engine::ScrollRect>& scroll, float from, float to, float seconds) {
    engine::ScrollRect* s = scroll.Get();
    if (!s) return;
    engine::Tweens::Kill(engine::Ref<engine::Object>(s));
    s->SetVerticalNormalizedPosition(from);
    engine::UITweens::DOVerticalNormalizedPos(*s, to, seconds);
}
