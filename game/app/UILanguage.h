#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Toggle;
}

// The language choice: one toggle per language, toggle i for language i + 1. A choice changes
// every text that shows at once.
class UILanguage : public UIBasePanel {
public:
    std::vector<engine::Ref<engine::Toggle>> toggles;

    void OnEnter() override;
    void OnToggleValueChanged(bool value);
};
