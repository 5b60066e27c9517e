#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// A mall panel button that takes no tap wears the disabled look, and its own look again when it
// takes taps.
class ButtonLook : public engine::Component {
public:
    static constexpr const char* kDisabledSprite = "button_disabled";

    // Sets whether the button takes taps and dresses it for it.
    static void SetEnabled(engine::Button* button, bool on);

private:
    std::string m_sprite;
};
