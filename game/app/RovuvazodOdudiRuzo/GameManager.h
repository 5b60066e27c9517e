#pragma once
#include "game/app/MonoSingleton.h"

namespace RovuvazodOdudiRuzo {

// The card side's bootstrap object of the game scene: creates the lasting
// services it needs and shows the home view.
class GameManager : public MonoSingleton<GameManager> {
protected:
    void Awake() override;
    void Start() override;
};

} // namespace RovuvazodOdudiRuzo
