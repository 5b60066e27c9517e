#pragma once
#include "game/app/UIBasePanel.h"

// The thanks for a watched free-gems video: what it paid, and a button that closes it.
class UIVideoBonus : public UIBasePanel {
public:
    static constexpr int kShownGems = 10;

    static void Register();
};
