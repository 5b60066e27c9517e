#pragma once
#include "game/app/ObjectPool.h"

// The pool of the mall's floor views ("Floor"), which the floor set-up takes from.
class FloorPool : public ObjectPool {
public:
    engine::GameObject* Get() override { return ObjectPool::Get(); }
};
