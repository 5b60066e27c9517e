/*
 * Assembles small UI pieces from the general builders and gives them the shop's shared settings.
 * Text made here shrinks to fit and ignores raycasts, and so do the icons laid over buttons, so
 * taps land on the button below. The button makers move the caller's handler into the button, and
 * some give it a fixed object name. PriceButton draws its label through Caption; the other pieces
 * stand alone.
 */
#include "game/shop/ShopParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"

using engine::GameObject;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

GameObject* ShopParts::Cell(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return Ui::Sliced("panel_inset", parent, pos, size, name)->gameObject();
}

Text* ShopParts::Line(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = PanelTemplate::Line(parent, text, pos, size, fontSize);
    // Best fit may shrink a long text, such as a translation, down to size 14.
    t->SetBestFit(true, 14);
    t->SetRaycastTarget(false);
    return t;
}

Text* ShopParts::Caption(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Ui::Outlined(Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnButton));
    t->SetBestFit(true, 14);
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* ShopParts::PriceButton(GameObject* parent, const std::string& sprite, const std::string& icon, Vec2 pos,
                                       Vec2 size, std::function<void()> onClick, Text** label) {
    engine::Button* button = PanelTemplate::Button(parent, sprite, "", pos, size, std::move(onClick));
    // For a 200 by 60 button the icon is 36 wide and centred at x = -100 + 18 + 8 = -74, so it
    // spans -92 to -56. The label is 144 wide and centred at x = 18, so it spans -54 to 90 and
    // clears the icon by 2.
    const float iconSize = size.y * 0.6f;
    Ui::Sprite(icon, button->gameObject(), {-size.x / 2 + iconSize / 2 + 8, 0}, {iconSize, iconSize}, "Icon")
        ->SetRaycastTarget(false);
    Text* text = Caption(button->gameObject(), "", {iconSize / 2, 0}, {size.x - iconSize - 20, size.y - 12},
                         Text::kSmallSize);
    text->gameObject()->SetName("Price");
    // The label starts empty; a caller that will fill in the price passes a pointer to receive it,
    // and null is accepted.
    if (label) *label = text;
    return button;
}

engine::Button* ShopParts::BuyButton(GameObject* parent, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    engine::Button* button = PanelTemplate::Button(parent, "button_primary", "", pos, size, std::move(onClick));
    button->gameObject()->SetName("ButtonBuy");
    const float iconSize = size.y * 0.75f;
    Ui::Sprite("icon_shop", button->gameObject(), {0, 0}, {iconSize, iconSize}, "Icon")->SetRaycastTarget(false);
    return button;
}

GameObject* ShopParts::ScrollPage(GameObject* parent, Vec2 pos, Vec2 size, float contentHeight) {
    GameObject* viewport = Ui::Box("Viewport", parent, pos, size);
    // The image is fully transparent and the mask's graphic is hidden, so the viewport clips its
    // content without painting anything of its own.
    viewport->AddComponent<engine::Image>()->SetColor(engine::Color{1, 1, 1, 0});
    viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // Pinned by its top edge, so a content taller than the viewport extends downwards from the
    // first row.
    GameObject* content = Ui::Pinned("Content", viewport, {0.5f, 1}, {0, 0}, {size.x, contentHeight});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // 1 is the top of the page; set after the viewport and content, which the position is measured
    // against.
    scroll->SetVerticalNormalizedPosition(1);
    return content;
}

engine::Button* ShopParts::CloseButton(GameObject* body, std::function<void()> onClick) {
    // The body must already have its final size, since the position is computed once. The button's
    // right edge ends 8 units inside the body's.
    const Vec2 size = body->transform().size();
    const Vec2 pos{size.x / 2 - PanelTemplate::kCloseButton.x / 2 - 8, PanelChrome::TitleY(size)};
    engine::Button* button = PanelTemplate::IconButton(body, "icon_close", pos, PanelTemplate::kCloseButton, std::move(onClick));
    button->gameObject()->SetName("buttonClose");
    return button;
}
