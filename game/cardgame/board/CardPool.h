#pragma once
#include "game/app/ObjectPool.h"

// The pool "CardPool" of card views (template "CardSolitaireMatch").
class CardPool : public ObjectPool {
public:
    static constexpr const char* kPoolName = "CardPool";

    // The pool, made (with the pool manager) when no loading scene has made it yet, so a level
    // started through a loader that fills no pools still gets its cards.
    static ObjectPool* Ensure();
};
