#pragma once
#include "game/app/MonoSingleton.h"

// The daily delivery's widget. So far only its purchase grant is kept; the widget, its
// collects and its refresh are not yet.
class BaseDelibery : public MonoSingleton<BaseDelibery> {
public:
    static constexpr const char* dataPrefix = "d_delibery_";
    static constexpr int firstCoins = 300;

    static void NotifyUserBought();
};
