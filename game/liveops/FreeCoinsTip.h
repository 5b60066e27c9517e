#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A badge that shows while the free coins can be taken.
class FreeCoinsTip : public engine::Component {
public:
    engine::Ref<engine::GameObject> objTips;

    void CheckTips();

protected:
    void Start() override;
};
