#pragma once
#include "game/app/UIBasePanel.h"

// The list of other games. So far it is an empty page: nothing fetches the list yet.
class UIMoreGames : public UIBasePanel {
public:
    static void Register();
};
