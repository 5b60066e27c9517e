#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/app/UIBasePanel.h"

// Asks the player's name once early on; the finish view's queue goes on when it closes.
class UINameInput : public UIBasePanel {
public:
    engine::Ref<engine::InputField> inputField;

    // The name is cut to 18 UTF-16 units; an empty one keeps the name there is.
    void OnInputEnd();
    void OnButtonOkTaped();
};
