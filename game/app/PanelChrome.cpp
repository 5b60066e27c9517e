/*
 * Builds the shared panel frame and takes it down again. Open makes the root with its mask, Panel
 * adds the titled body that pops in, and labels and buttons are added to that. Close finds the
 * body and the mask by the child names "panel" and "mask", so those names must stay as they are
 * given here.
 */
#include "game/app/PanelChrome.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/PanelPainter.h"

using namespace engine;

GameObject* PanelChrome::Open(const std::string& name, const std::string& sortingLayer, int sortingOrder) {
    GameObject* root = UiBuilder::Stretched(name, nullptr);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName(sortingLayer);
    canvas->SetSortingOrder(sortingOrder);
    // Close switches off input for the whole tree through this group.
    root->AddComponent<CanvasGroup>();

    // The mask is a raycast target without handlers: every tap stops on it.
    auto* mask = UiBuilder::Stretched("mask", root)->AddComponent<Image>();
    mask->SetSprite("mask");
    // Starts fully transparent, so the fade runs from 0 to 0.7.
    mask->SetColor(Color{1, 1, 1, 0});
    UITweens::DOFade(*mask, kMaskAlpha, kMaskFadeSeconds);
    Resources::built().Invoke(root);
    return root;
}

GameObject* PanelChrome::Panel(GameObject* root, Vec2 size, const std::string& title) {
    GameObject* panel = UiBuilder::Sliced("panel", root, {0, 0}, size)->gameObject();
    Text* t = Label(panel, title, {0, TitleY(size)}, {size.x - 80, 70}, Text::kTitleSize, PaletteRole::TextOnButton);
    UiBuilder::Outlined(t);
    panel->transform().SetLocalScale(kOpenScale);
    Tweens::DOScale(panel->transform(), 1.0f, kOpenSeconds).SetEase(Ease::OutBack);
    // Comes after the title is added and the opening scale is set, so the title is painted too and
    // the first pass runs at 0.8.
    PaintAhead(panel, panel->transform());
    return panel;
}

Text* PanelChrome::Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                         PaletteRole colour) {
    Text* t = UiBuilder::Label(parent, text, pos, size, fontSize, colour);
    // Names and other text with angle brackets then show literally instead of being taken for
    // tags.
    t->SetRichText(false);
    return t;
}

Button* PanelChrome::AddButton(GameObject* parent, const std::string& sprite, const std::string& label, Vec2 pos,
                               Vec2 size, std::function<void()> onClick) {
    // The label also serves as the object's name.
    GameObject* go = UiBuilder::Sliced(sprite, parent, pos, size, label)->gameObject();
    auto* button = go->AddComponent<Button>();
    button->onClick.Add(button, std::move(onClick));
    Text* t = Label(go, label, {0, 0}, {size.x - 20, size.y - 10}, Text::kButtonSize, PaletteRole::TextOnButton);
    t->SetBestFit(true, Text::kSmallSize);
    // The caption lies over the button, so it must not catch the taps meant for it.
    t->SetRaycastTarget(false);
    UiBuilder::Outlined(t);
    // The parent is passed as the popping transform: a button added while its panel stands at 0.8
    // is painted for 0.8 and for 1.
    PaintAhead(go, parent->transform());
    return button;
}

// Paints at the present scale first. If that is not 1, the transform is set to 1 for a second pass
// and then put back, so a panel at 0.8 is painted at 0.8 and 1 and goes on popping from 0.8. At
// scale 1 the second pass would repeat the first and is skipped.
void PanelChrome::PaintAhead(GameObject* tree, Transform& popping) {
    Resources::built().Invoke(tree);
    const Vec3 scale = popping.localScale();
    if (scale.x == 1 && scale.y == 1) return;
    popping.SetLocalScale(1.0f);
    Resources::built().Invoke(tree);
    popping.SetLocalScale(scale);
}

void PanelChrome::Close(GameObject* root) {
    if (!root) return;
    if (auto* group = root->GetComponent<CanvasGroup>()) group->SetInteractable(false);
    if (GameObject* panel = root->FindChild("panel")) {
        // An opening tween still running would pull the scale back towards 1 against the shrink.
        Tweens::Kill(panel->ref());
        Tweens::DOScale(panel->transform(), kOpenScale, kCloseSeconds).SetEase(Ease::InBack);
    }
    if (GameObject* mask = root->FindChild("mask"))
        if (auto* img = mask->GetComponent<Image>()) {
            Tweens::Kill(img->ref());
            UITweens::DOFade(*img, 0, kCloseSeconds);
        }
    // The delay equals the length of the shrink and the fade, so the root stays until both have
    // run.
    GameObject::Destroy(root, kCloseSeconds);
}

// Measured from the panel's centre: up half the height to the top edge, then down half a title
// bar. A panel half as high as its two borders together has fit 0.5 and so half the bar.
float PanelChrome::TitleY(Vec2 panelSize) {
    // A panel too short for both borders shrinks them alike.
    const float fit = std::min(1.0f, panelSize.y / (PanelPainter::kPanelTop + PanelPainter::kPanelBottom));
    return panelSize.y / 2 - fit * PanelPainter::kTitleBar / 2;
}
