#include "game/app/Swing.h"

#include "engine/tween/Tweens.h"

void Swing::OnEnable() {
    // A swing left from an earlier enabling would add to this one.
    engine::Tweens::Kill(gameObject()->ref());
    engine::Transform& t = transform();
    const auto step = [&t, this](float to) {
        return engine::Tweens::DOLocalRotate(t, to, time).SetEase(engine::Ease::Linear);
    };
    engine::Sequence::Create()
        .Append(step(-angle))
        .Append(step(0))
        .Append(step(angle))
        .Append(step(0))
        .SetTarget(gameObject())
        .SetLoops(-1, engine::LoopType::Restart);
}
