/*
 * Builds the offer, delivery and chest panels in code. Register pairs each panel type with a
 * builder, which receives the panel, lays out its widgets under a body and, for the two offers,
 * stores the text lines in the panel's fields. Small shared helpers make the buy button, the offer
 * rows and the common frame, so a change in one of them reaches each panel that uses it.
 */
#include "game/shop/OfferTemplates.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/ChestPicture.h"
#include "game/mall/management/ChestType.h"
#include "game/shop/BaseDelibery.h"
#include "game/shop/PremiumDelibery.h"
#include "game/shop/ShopParts.h"
#include "game/shop/UIDailyDelivery.h"
#include "game/shop/UIHolidayOffer.h"
#include "game/shop/UIPremiumDelibery.h"
#include "game/shop/UIStarterPack.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kOfferBody{620, 860};
constexpr int kStarterText = 306, kHolidayText = 320, kSuperOfferText = 102;
constexpr int kPremiumText = 107, kPremiumDaily = 108, kPremiumNow = 109, kDailyText = 111, kDailyDaily = 112,
              kDailyNow = 113, kTotalText = 110;
constexpr int kChestNames = 284, kChestInfoText = 278;

// Works for a panel type that has OnButtonBuyTaped; the call is resolved when the template is
// instantiated.
template <class Panel>
void BuyButton(Panel& panel, GameObject* body, float y) {
    // The handler keeps a Ref and tests it at the tap, so it does not rely on the panel still
    // being there.
    Ref<Panel> owner(&panel);
    ShopParts::BuyButton(body, {0, y}, {280, 96}, [owner] {
        if (Panel* p = owner.Get()) p->OnButtonBuyTaped();
    });
}

// One line of an offer: its icon and its text.
Ref<Text> OfferLine(GameObject* body, const std::string& name, const std::string& icon, float y) {
    GameObject* row = ShopParts::Cell(body, name, {0, y}, {520, 96});
    // The icon is left out of hit testing, so it can't take a tap.
    Ui::Sprite(icon, row, {-210, 0}, {72, 72}, "Icon")->SetRaycastTarget(false);
    // The text starts empty; the caller stores the returned Ref in the panel, whose code can then
    // write the line.
    return Ref<Text>(ShopParts::Line(row, "", {40, 0}, {420, 80}, Text::kBodySize));
}

// The frame both offers share: title, close button and the super-offer caption. It returns the
// body so that the caller can add its rows and buy button.
template <class Panel>
GameObject* OfferBody(Panel& panel, int title) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kOfferBody);
    PanelTemplate::MallText(PanelTemplate::Title(body), title);
    PanelTemplate::CloseButton(body, panel);
    ShopParts::Caption(body, MultiLanguage::GetLanguageStringById(kSuperOfferText), {0, 300}, {500, 60}, Text::kTitleSize);
    return body;
}

void BuildStarter(UIStarterPack& panel) {
    GameObject* body = OfferBody(panel, kStarterText);
    // Rows sit 110 apart and are 96 high, which leaves a gap of 14; a taller row or a smaller step
    // would make them overlap.
    panel.textCoin = OfferLine(body, "Coins", "icon_coin", 190);
    panel.text50X = OfferLine(body, "Boost50x", "icon_boost", 80);
    panel.text10X = OfferLine(body, "Boost10x", "icon_boost", -30);
    panel.textCash = OfferLine(body, "Cash", "icon_cash", -140);
    BuyButton(panel, body, -300);
}

// Uses the starter pack's row positions, with the 4x line in place of the 50x one.
void BuildHoliday(UIHolidayOffer& panel) {
    GameObject* body = OfferBody(panel, kHolidayText);
    panel.textCoin = OfferLine(body, "Coins", "icon_coin", 190);
    panel.text4X = OfferLine(body, "Boost4x", "icon_boost", 80);
    panel.text10X = OfferLine(body, "Boost10x", "icon_boost", -30);
    panel.textCash = OfferLine(body, "Cash", "icon_cash", -140);
    BuyButton(panel, body, -300);
}

// What one purchase brings in full: the coins paid at once plus the daily coins for each collect.
// With 100 at once, 20 a day and 30 collects it would be 100 + 30 * 20 = 700.
template <class Widget>
int TotalCoins() {
    return Widget::firstCoins + DeliveryModel::kCollects * Widget::dailyCoins;
}

// Both deliveries share this layout and differ only in their text ids and total; the panel type
// matters just for the close and buy buttons.
template <class Panel>
void BuildDelivery(Panel& panel, int title, int daily, int now, int total) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 700});
    PanelTemplate::MallText(PanelTemplate::Title(body), title);
    PanelTemplate::CloseButton(body, panel);
    Ui::Sprite("icon_coin", body, {0, 150}, {130, 130}, "Icon")->SetRaycastTarget(false);
    PanelTemplate::MallText(ShopParts::Line(body, "", {0, 30}, {520, 70}, Text::kBodySize), daily);
    PanelTemplate::MallText(ShopParts::Line(body, "", {0, -40}, {520, 50}, Text::kBodySize), now);
    // The caption is put together once, at build time, from the translated word and the total.
    ShopParts::Caption(body, MultiLanguage::GetLanguageStringById(kTotalText) + " " + std::to_string(total), {0, -110},
                       {400, 50}, Text::kButtonSize);
    BuyButton(panel, body, -230);
}

// The index runs from 0 to 3 and selects both the title and the picture. Index 2 gives text 284 +
// 2 = 286 and chest type 3.
void BuildChestInfo(UIBasePanel& panel, int index) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 640});
    PanelTemplate::MallText(PanelTemplate::Title(body), kChestNames + index);
    PanelTemplate::CloseButton(body, panel);
    // Chest types are numbered one above the panel index, hence the + 1.
    ChestPicture::Apply(Ui::Sprite("icon_chest", body, {0, 110}, {180, 180}, "Chest"), static_cast<ChestType>(index + 1));
    PanelTemplate::MallText(ShopParts::Line(body, "", {0, -110}, {480, 160}, Text::kBodySize), kChestInfoText);
}

} // namespace

void OfferTemplates::Register() {
    PanelTemplate::Register<UIStarterPack>(UIPanelType::UIStartPack, BuildStarter);
    PanelTemplate::Register<UIHolidayOffer>(UIPanelType::UIHolidayOffer, BuildHoliday);
    // The lambda supplies the text ids and the total, as a registered builder receives only the
    // panel.
    PanelTemplate::Register<UIDailyDelivery>(UIPanelType::UIDailyDelivery, [](UIDailyDelivery& p) {
        BuildDelivery(p, kDailyText, kDailyDaily, kDailyNow, TotalCoins<BaseDelibery>());
    });
    PanelTemplate::Register<UIPremiumDelibery>(UIPanelType::UIPremiumDelibery, [](UIPremiumDelibery& p) {
        BuildDelivery(p, kPremiumText, kPremiumDaily, kPremiumNow, TotalCoins<PremiumDelibery>());
    });
    // Relies on the four chest panel types having consecutive values from UIChestCommon, in the
    // same order as the chest names and chest types. The index is captured by value, so each
    // builder keeps its own.
    for (int i = 0; i < 4; ++i)
        PanelTemplate::Register<UIBasePanel>(static_cast<UIPanelType>(static_cast<int>(UIPanelType::UIChestCommon) + i),
                                             [i](UIBasePanel& p) { BuildChestInfo(p, i); });
}
