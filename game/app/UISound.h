#pragma once
#include <string>

// The effects of panels and widgets. Silent while there is no sound manager (early start-up,
// tests without one) or while the player has sound switched off.
class UISound {
public:
    static constexpr const char* kButtonTaped = "button_taped";

    static void Play(const std::string& effect);
    static void ButtonTaped() { Play(kButtonTaped); }
};
