#pragma once
#include "game/app/MonoSingleton.h"

// The premium delivery's widget. So far only its purchase grant is kept; the widget, its
// collects and its refresh are not yet.
class PremiumDelibery : public MonoSingleton<PremiumDelibery> {
public:
    static constexpr const char* dataPrefix = "p_delibery_";
    static constexpr int firstCoins = 1000;

    static void NotifyUserBought();
};
