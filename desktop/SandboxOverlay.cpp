#include "desktop/SandboxOverlay.h"

#include <algorithm>

#include "desktop/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

// What the panel painter gives the title bar and the drop shadow.
constexpr float kTitleBarMax = 96.0f;
constexpr float kTitleBarShare = 0.22f;
constexpr float kShadow = 6.0f;
constexpr float kOpenScale = 0.8f;

GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    return UiBuilder::Box(name, parent, pos, size);
}

Image* Sprite(const std::string& name, const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size) {
    return UiBuilder::Sprite(sprite, parent, pos, size, name);
}

void OutlineForButton(Text* t) { UiBuilder::Outlined(t); }

} // namespace

GameObject* SandboxOverlay::Open(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    GameObject::DontDestroyOnLoad(root);
    root->transform().SetSize(UICoordinates::Size());
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName(SortingLayers::Table().back());
    canvas->SetSortingOrder(kSortingOrder);

    // The mask is a raycast target without handlers: every tap stops on it.
    Image* mask = Sprite("mask", "mask", root, {0, 0}, UICoordinates::Size());
    mask->SetColor(Color{1, 1, 1, 0});
    UITweens::DOFade(*mask, kMaskAlpha, 0.3f);
    return root;
}

GameObject* SandboxOverlay::Panel(GameObject* root, Vec2 size, const std::string& title) {
    GameObject* panel = Sprite("panel", "panel", root, {0, 0}, size)->gameObject();
    Text* t = Label(panel, title, {0, TitleY(size)}, {size.x - 80, 70}, Text::kTitleSize, PaletteRole::TextOnButton);
    OutlineForButton(t);
    panel->transform().SetLocalScale(kOpenScale);
    Tweens::DOScale(panel->transform(), 1.0f, kOpenSeconds).SetEase(Ease::OutBack);
    return panel;
}

Text* SandboxOverlay::Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                            PaletteRole colour) {
    Text* t = UiBuilder::Label(parent, text, pos, size, fontSize, colour);
    t->SetRichText(false); // host texts are shown as written
    return t;
}

Button* SandboxOverlay::AddButton(GameObject* parent, const std::string& sprite, const std::string& label, Vec2 pos,
                                  Vec2 size, std::function<void()> onClick) {
    GameObject* go = Sprite(label, sprite, parent, pos, size)->gameObject();
    auto* button = go->AddComponent<Button>();
    button->onClick.Add(button, std::move(onClick));
    Text* t = Label(go, label, {0, 0}, {size.x - 20, size.y - 10}, Text::kButtonSize, PaletteRole::TextOnButton);
    t->SetBestFit(true, Text::kSmallSize);
    t->SetRaycastTarget(false);
    OutlineForButton(t);
    return button;
}

void SandboxOverlay::Close(GameObject* root) {
    if (!root) return;
    for (Button* b : root->GetComponentsInChildren<Button>(true)) b->SetInteractable(false);
    // A close during the opening takes over from the opening tweens.
    if (GameObject* panel = root->FindChild("panel")) {
        Tweens::Kill(panel->ref());
        Tweens::DOScale(panel->transform(), kOpenScale, kCloseSeconds).SetEase(Ease::InBack);
    }
    if (GameObject* mask = root->FindChild("mask"))
        if (auto* img = mask->GetComponent<Image>()) {
            Tweens::Kill(img->ref());
            UITweens::DOFade(*img, 0, kCloseSeconds);
        }
    GameObject::Destroy(root, kCloseSeconds);
}

float SandboxOverlay::TitleY(Vec2 panelSize) {
    const float body = panelSize.y - kShadow;
    const float bar = std::min(kTitleBarMax, kTitleBarShare * body);
    return panelSize.y / 2 - bar / 2;
}
