#pragma once
#include "engine/core/GameObject.h"

// The piggy bank's panel template "UIPanel/UIPiggyBank" and the home map's piggy widget.
class PiggyTemplates {
public:
    static void Register();
    // The piggy widget in the home view's upper-right corner.
    static engine::GameObject* AddItem(engine::GameObject* homeRoot);
};
