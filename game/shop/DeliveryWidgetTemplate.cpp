/*
 * Builds the daily and the premium delivery widget from one template function. Each cell holds two
 * boxes in the same place, one for the not-bought and one for the bought look, and the widget
 * component on the cell gets references to the parts that DeliveryParts::Show switches and fills.
 * Opening the purchase is left to the caller's callback, while detail and collect taps go to the
 * widget itself.
 */
#include "game/shop/DeliveryWidgetTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/shop/DailyDelivery.h"
#include "game/shop/PremiumDelibery.h"
#include "game/shop/ShopParts.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kCell{300, 220};
constexpr int kCollectText = 46, kSuperOfferText = 102;

struct Look {
    int title;
    int everyDay;
    const char* detailIcon;
};

// Widget must be a component with a static dataPrefix, the DeliveryParts fields and the two tap
// methods. The prefix also names the cell.
template <class Widget>
GameObject* Build(GameObject* parent, Vec2 pos, const Look& look, std::function<void()> onOpen) {
    GameObject* cell = ShopParts::Cell(parent, std::string(Widget::dataPrefix) + "widget", pos, kCell);
    auto* widget = cell->AddComponent<Widget>();
    ShopParts::Line(cell, MultiLanguage::GetLanguageStringById(look.title), {0, 80}, {280, 40}, Text::kBodySize);

    GameObject* notBought = Ui::Box("NotBuy", cell, {0, -20}, {kCell.x, 160});
    Ui::Sprite("icon_coin", notBought, {-100, 40}, {60, 60}, "Icon")->SetRaycastTarget(false);
    ShopParts::Line(notBought, MultiLanguage::GetLanguageStringById(look.everyDay), {36, 40}, {200, 70}, Text::kSmallSize);
    PanelTemplate::Button(notBought, "button_primary", MultiLanguage::GetLanguageStringById(kSuperOfferText), {-24, -46},
                          {200, 60}, std::move(onOpen))
        ->gameObject()
        ->SetName("ButtonOpen");
    // Both lambdas below copy this Ref and test it on each tap, so they do nothing once it yields
    // null.
    Ref<Widget> owner(widget);
    PanelTemplate::IconButton(notBought, look.detailIcon, {110, -46}, {56, 56}, [owner] {
        if (Widget* w = owner.Get()) w->OnButtonDetailTaped();
    })->gameObject()->SetName("ButtonDetail");

    GameObject* bought = Ui::Box("HaveBuy", cell, {0, -20}, {kCell.x, 160});
    widget->textLeftCoins = Ref<Text>(ShopParts::Caption(bought, "", {0, 46}, {280, 44}, Text::kBodySize));
    // The button is made with an empty label because two captions of its own are laid over it.
    engine::Button* collect = PanelTemplate::Button(bought, "button_primary", "", {0, -40}, {240, 70}, [owner] {
        if (Widget* w = owner.Get()) w->OnButtonCollectTaped();
    });
    collect->gameObject()->SetName("ButtonCollect");
    widget->buttonCollect = Ref<engine::Button>(collect);
    // The collect label and the countdown occupy the same spot on the button; Show keeps one of
    // them active, depending on whether a collect is due.
    widget->textCollect = Ref<Text>(ShopParts::Caption(collect->gameObject(), MultiLanguage::GetLanguageStringById(kCollectText),
                                                       {0, 0}, {220, 56}, Text::kButtonSize));
    widget->textLeftTime = Ref<Text>(ShopParts::Caption(collect->gameObject(), "", {0, 0}, {220, 56}, Text::kSmallSize));
    widget->objNotBuy = Ref<GameObject>(notBought);
    widget->objHaveBuy = Ref<GameObject>(bought);
    // Both looks overlap, so the bought one starts hidden until Show chooses between them.
    bought->SetActive(false);
    return cell;
}

} // namespace

GameObject* DeliveryWidgetTemplate::BuildDaily(GameObject* parent, Vec2 pos, std::function<void()> onOpen) {
    return Build<DailyDelivery>(parent, pos, {111, 112, "icon_help"}, std::move(onOpen));
}

GameObject* DeliveryWidgetTemplate::BuildPremium(GameObject* parent, Vec2 pos, std::function<void()> onOpen) {
    return Build<PremiumDelibery>(parent, pos, {107, 108, "icon_gem"}, std::move(onOpen));
}
