#pragma once
#include <string>

#include "game/app/MonoSingleton.h"

// Holds the Fireworks booster's two templates: the rocket that flies to a card and the blast
// on the card.
class BoosterFirework : public MonoSingleton<BoosterFirework> {
public:
    static constexpr const char* kRocket = "FireworkRocket";
    static constexpr const char* kBlast = "FireworkBlast";

    std::string rocketTemplate = kRocket;
    std::string blastTemplate = kBlast;
};
