#pragma once

namespace engine {
class Button;
class GameObject;
} // namespace engine

// The pinball jackpot's templates: the board panel "UIPanel/UIJackpot", drawn from the board's
// own layout, and the entry widget that other panels put on their jackpot button.
class JackpotTemplates {
public:
    static constexpr const char* kAvatarPrefix = "jackpot_avatar_";
    static constexpr int kAvatars = 6;

    static void Register();
    // Puts the entry widget (free-drop badge and refill countdown) on `button`, which opens
    // the board.
    static engine::GameObject* AddEntry(engine::Button& button);
};
