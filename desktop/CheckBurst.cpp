/*
 * Builds a star emitter in code, plays it and books its removal. The returned pointer is therefore
 * good only until the effect's total duration has passed.
 */
#include "desktop/CheckBurst.h"

#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

GameObject* CheckBurst::Fire(GameObject* parent, Vec2 pos) {
    GameObject* go = UiBuilder::Box("star_burst", parent, pos, {40, 40});
    auto* fx = go->AddComponent<ParticleEmitter>();
    fx->SetSprite("icon_star");
    // With no steady rate, the 28 stars of the burst at time 0 are the whole effect.
    fx->SetRate(0);
    fx->SetDuration(0);
    fx->AddBurst(0, 28);
    fx->SetLifetime(1.6f, 2.4f);
    fx->SetSpeed(250, 650);
    fx->SetDirection(270, 70);
    fx->SetRadius(20);
    fx->SetGravity({0, -500});
    fx->SetStartSize(0.7f, 1.3f);
    fx->SetEndSize(0.5f);
    fx->SetColors(Color::White(), Color(1, 1, 1, 0.4f));
    fx->SetSpin(-240, 240);
    fx->Play();
    GameObject::Destroy(go, fx->totalDuration());
    return go;
}
