#pragma once
#include "game/app/UIPanelSingleton.h"

// The piggy-bank panel. So far only the count of piggies bought is kept; paying out the
// piggy's gems, emptying it and the pop-up are not yet.
class UIPiggyBank : public UIPanelSingleton<UIPiggyBank> {
public:
    static inline int boughtCount = 0;

    static void NotifyUserHaveBought() { ++boughtCount; }
};
