#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/app/UIManager.h"
#include "game/app/UIPanelType.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class UIBasePanel;

// The parts every panel template is built from: the panel object named after its kind and
// stretched over the panel root, a body that pops in through the panel's animator and whose
// closing animation ends in the panel's close, a title bar text and a close button, all in
// the game's look.
class PanelTemplate {
public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kOpenScale = 0.8f;
    static constexpr engine::Vec2 kCloseButton{88, 88};

    // Registers "UIPanel/" + kind: a panel object holding a new T, which `build` fills.
    template <class T>
    static void Register(UIPanelType kind, std::function<void(T&)> build) {
        engine::Resources::Register(std::string(UIManager::kTemplateFolder) + std::string(UIPanelTypeName(kind)),
                                    [kind, build](engine::GameObject* parent) {
                                        engine::GameObject* root = Root(parent, kind);
                                        build(*root->AddComponent<T>());
                                        return root;
                                    });
    }

    static engine::GameObject* Root(engine::GameObject* parent, UIPanelType kind);
    // The body, `sprite` drawn sliced; its animator plays "open" and "close".
    static engine::GameObject* Body(UIBasePanel& panel, const std::string& sprite, engine::Vec2 size);
    // The title in the body's title bar.
    static engine::Text* Title(engine::GameObject* body, const std::string& text = {});
    // The close button in the body's upper-right corner: the panel's closing animation.
    static engine::Button* CloseButton(engine::GameObject* body, UIBasePanel& panel);
    // A line of body text in the panel's text colour.
    static engine::Text* Line(engine::GameObject* parent, const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                              int fontSize);
    // Texts in the current language that follow the player's language choice.
    static engine::Text* CardText(engine::Text* text, int id);
    static engine::Text* MallText(engine::Text* text, int id);
    // A button in the game's look; `onClick` lives as long as the button.
    static engine::Button* Button(engine::GameObject* parent, const std::string& sprite, const std::string& label,
                                  engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick);
    // An icon that taps (sound and music switches, language picture).
    static engine::Button* IconButton(engine::GameObject* parent, const std::string& sprite, engine::Vec2 pos,
                                      engine::Vec2 size, std::function<void()> onClick);
};
