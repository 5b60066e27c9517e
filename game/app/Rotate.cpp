/*
 * Starts one endless tween; linear easing keeps the speed even where loops join.
 */
#include "game/app/Rotate.h"

#include "engine/tween/Tweens.h"

void Rotate::Start() {
    engine::Tweens::DOLocalRotate(transform(), -360, oneCircleTime, engine::RotateMode::Add)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}
