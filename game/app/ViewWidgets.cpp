/*
 * Builds ready-made interface pieces in code, attaching their components and returning the object
 * or component the caller goes on with. IconButton makes its caption through CardText, so a change
 * to that text style shows on the buttons too. No state is kept between calls.
 */
#include "game/app/ViewWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguageSolitaire.h"

using namespace engine;

GameObject* ViewWidgets::CanvasRoot(const std::string& name, const std::string& sortingLayer) {
    GameObject* root = UiBuilder::Stretched(name, nullptr);
    root->AddComponent<Canvas>()->SetSortingLayerName(sortingLayer);
    return root;
}

Text* ViewWidgets::CardText(GameObject* parent, int textId, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = UiBuilder::Label(parent, "", pos, size, fontSize, PaletteRole::TextOnButton);
    t->SetRichText(false);
    t->SetBestFit(true, Text::kSmallSize);
    t->SetRaycastTarget(false);
    UiBuilder::Outlined(t);
    t->gameObject()->AddComponent<MultiLanguageSolitaire>(textId);
    return t;
}

Button* ViewWidgets::IconButton(GameObject* parent, const std::string& name, const std::string& sprite,
                                const std::string& icon, int textId, Vec2 pos, Vec2 size, std::function<void()> onTap) {
    GameObject* go = UiBuilder::Sliced(sprite, parent, pos, size, name)->gameObject();
    auto* button = go->AddComponent<Button>();
    button->onClick.Add(button, std::move(onTap));
    // Icon and caption share the height by fractions. At a height of 100 the icon is 50 high,
    // centred at +14, so it spans -11 to 39; the caption spans -44 to -12, just below it.
    const float iconSize = size.y * 0.5f;
    UiBuilder::Sprite(icon, go, {0, size.y * 0.14f}, {iconSize, iconSize})->SetRaycastTarget(false);
    CardText(go, textId, {0, -size.y * 0.28f}, {size.x - 12, size.y * 0.32f}, Text::kSmallSize);
    return button;
}

GameObject* ViewWidgets::TapBlocker(GameObject* parent, const std::string& name) {
    GameObject* go = UiBuilder::Stretched(name, parent);
    auto* img = go->AddComponent<Image>();
    img->SetSprite("mask");
    // Zero alpha hides the picture, while its raycast target is left as it was, unlike the icon
    // above.
    img->SetColor(Color{1, 1, 1, 0});
    return go;
}
