#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Text;
}

// Tells how the star chest fills; its text is the template's.
class UIStarChestInfo : public UIBasePanel {
public:
    engine::Ref<engine::Text> textContent;
};
