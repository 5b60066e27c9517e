#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The player's points balance wherever a template places it; a rise bursts on it, except
// while the rank-up panel is up.
class TotalPointsItem : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> transformParticleAdd;

    void RefreshContent();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Action<>::Token token = 0;
};
