#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A reward button that cannot be taken now looks it, as well as refusing the tap.
class UsableButton {
public:
    static constexpr const char* kUsable = "button_primary";
    static constexpr const char* kUnusable = "button_disabled";

    static void Set(const engine::Ref<engine::Button>& button, bool usable);
};
