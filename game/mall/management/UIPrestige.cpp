/*
 * Offers to raise a mall's income multiplier for cash and carries the prestige out. RefreshContent
 * copies the requested mall into the shown fields and displays either its offer or the coming-soon
 * view. The button hands that mall and the displayed price to PrestigeModel::Perform, whose result
 * leads to a tip, a redraw, or closing the panel and reloading the mall. Register supplies the
 * builder of the view tree and fills the references that RefreshContent writes through.
 */
#include "game/mall/management/UIPrestige.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/ViewShow.h"
#include "game/mall/management/PrestigeModel.h"
#include "game/mall/simulation/CashBigIcon.h"
#include "game/mall/simulation/MallReload.h"
#include "game/mall/simulation/MallTip.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kMallNames = 47;  // texts 47 to 51, building 0 to 4
constexpr int kCashTypeNames = 322;
constexpr int kPrestigeText = 54;
constexpr int kRestartText = 55, kRaiseText = 56, kKeepText = 59, kComingText = 82;
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kPlain{1, 1, 1, 1};
constexpr engine::Vec2 kBodySize{640, 820};

void SetText(const engine::Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
} // namespace

// Joins the mall name, the cash type and the prestige word. Building 2 takes text 49, and a
// building outside 0 to 4 falls back to text 47. Cash type 1 puts text 323 between two spaces,
// while types below 1 leave a single space.
std::string UIPrestige::GetTitleString(int cashType, int building) {
    const int name = building >= 0 && building <= 4 ? kMallNames + building : kMallNames;
    const std::string middle =
        cashType < 1 ? " " : " " + MultiLanguage::GetLanguageStringById(kCashTypeNames + cashType) + " ";
    return MultiLanguage::GetLanguageStringById(name) + middle + MultiLanguage::GetLanguageStringById(kPrestigeText);
}

void UIPrestige::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UIPrestige::RefreshContent() {
    // The tap works on these copies, so it acts on the mall on display even if cashType or
    // building is set anew before the next redraw.
    shownCashType = cashType;
    shownBuilding = building;
    // Emptied first, so a mall without an offer does not keep the price of the one shown before.
    shownPrice.clear();
    for (const engine::Ref<engine::Image>& image : imageBigCashes)
        if (engine::Image* i = image.Get()) i->SetSprite(CashBigIcon::GetCashSprite(shownCashType));
    SetText(textTitel, GetTitleString(shownCashType, shownBuilding));
    // A mall that is not owned is treated like one without an offer: both show the coming-soon
    // view.
    const std::optional<PrestigeModel::Offer> offer =
        PrestigeModel::IsOwned(shownCashType, shownBuilding) ? PrestigeModel::OfferFor(shownCashType, shownBuilding)
                                                             : std::nullopt;
    ViewShow::Set(prestige, offer.has_value());
    ViewShow::Set(comingSoon, !offer.has_value());
    // The fields below belong to the offer view, which is hidden in this case.
    if (!offer) return;
    cashNeed = offer->price;
    shownPrice = offer->priceText;
    SetText(textFromTimes, std::to_string(offer->fromTimes) + "X");
    SetText(textToTimes, std::to_string(offer->toTimes) + "X");
    SetText(textCashNeeded, offer->priceText);
    // Red only when the price exceeds the cash of the shown mall's type; an exact match stays
    // white. The button stays usable either way, and a shortage is reported at the tap.
    if (Text* t = textCashNeeded.Get()) t->SetColor(cashNeed > DataManager::Instance().GetCash(shownCashType) ? kRed : kPlain);
    if (engine::Button* b = buttonPrestige.Get()) b->SetInteractable(true);
}

void UIPrestige::OnButtonPrestigeTaped() {
    // The shown price goes along, so that the model can compare it with the one that holds now.
    // With too little cash the panel stays open under the tip.
    switch (PrestigeModel::Perform(shownCashType, shownBuilding, shownPrice)) {
    case PrestigeModel::Result::NotEnoughCash: MallTip::Show(kNotEnoughCashText); return;
    case PrestigeModel::Result::Done: break;
    default:
        // The price moved (research, another count) or the offer went: show what holds now.
        RefreshContent();
        return;
    }
    // Only a completed prestige gets here. The panel is closed before the mall is loaded again.
    OnCloseAnimationFinshied();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    MallReload::Run();
}

// --- template ----------------------------------------------------------------------------------

void UIPrestige::Register() {
    // The callback builds the tree for one panel instance. Texts that depend on the mall stay
    // empty here and are filled by RefreshContent on entry.
    PanelTemplate::Register<UIPrestige>(UIPanelType::UIPrestige, [](UIPrestige& panel) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        panel.textTitel = engine::Ref<Text>(PanelTemplate::Title(body));
        PanelTemplate::CloseButton(body, panel);

        // This box and comingSoon below share place and size, 640 by 820 - 120 = 700, because
        // RefreshContent shows exactly one of them.
        GameObject* offer = Ui::Box("prestige", body, {0, -40}, {kBodySize.x, kBodySize.y - 120});
        panel.prestige = engine::Ref<GameObject>(offer);
        PanelTemplate::MallText(PanelTemplate::Line(offer, "", {0, 290}, {560, 50}, Text::kBodySize), kRestartText);
        PanelTemplate::MallText(PanelTemplate::Line(offer, "", {0, 240}, {560, 50}, Text::kSmallSize), kRaiseText);
        Ui::Sliced("panel_inset", offer, {0, 130}, {520, 130}, "Times");
        Ui::Sprite("icon_arrow_up", offer, {0, 130}, {70, 70}, "Arrow")->gameObject()->transform().SetLocalRotation(90);
        // Both multiplier labels are built alike, the current one on the left and the next on the
        // right; the pointer in each tuple says which panel field receives the label.
        for (auto [name, field, x] : {std::tuple{"textFromTimes", &panel.textFromTimes, -150.0f},
                                      std::tuple{"textToTimes", &panel.textToTimes, 150.0f}}) {
            Text* t = Ui::Outlined(Ui::Label(offer, "", {x, 130}, {200, 90}, Text::kTitleSize, engine::PaletteRole::TextOnButton));
            t->gameObject()->SetName(name);
            *field = engine::Ref<Text>(t);
        }
        PanelTemplate::MallText(PanelTemplate::Line(offer, "", {0, 30}, {560, 44}, Text::kSmallSize), kKeepText);
        Ui::Sprite("icon_coin", offer, {-120, -30}, {56, 56}, "Coins");
        Ui::Sprite("icon_gear", offer, {0, -30}, {56, 56}, "Research");
        Ui::Sprite("icon_gem", offer, {120, -30}, {56, 56}, "Gems");

        GameObject* priceRow = Ui::Sliced("hud_pill", offer, {0, -130}, {360, 80}, "Price")->gameObject();
        // Cash type 0 only gives the image a first sprite. The list holds the images that
        // RefreshContent switches to the shown mall's cash.
        panel.imageBigCashes.push_back(engine::Ref<engine::Image>(Ui::Sprite(CashBigIcon::GetCashSprite(0), priceRow, {-130, 0}, {64, 64}, "Cash")));
        Text* price = Ui::Outlined(Ui::Label(priceRow, "", {30, 0}, {260, 70}, Text::kTitleSize, engine::PaletteRole::TextOnButton));
        price->gameObject()->SetName("textCashNeeded");
        panel.textCashNeeded = engine::Ref<Text>(price);

        // The button's callback holds this Ref rather than the panel's address and looks it up at
        // each tap, so a tap after the panel is gone does nothing.
        engine::Ref<UIPrestige> owner(&panel);
        engine::Button* button =
            PanelTemplate::Button(offer, "button_primary", MultiLanguage::GetLanguageStringById(kPrestigeText), {0, -250},
                                  {360, 100}, [owner] {
                                      if (UIPrestige* p = owner.Get()) p->OnButtonPrestigeTaped();
                                  });
        button->gameObject()->SetName("buttonPrestige");
        panel.buttonPrestige = engine::Ref<engine::Button>(button);

        GameObject* soon = Ui::Box("comingSoon", body, {0, -40}, {kBodySize.x, kBodySize.y - 120});
        Ui::Sprite("icon_star", soon, {0, 80}, {160, 160}, "Star");
        PanelTemplate::MallText(PanelTemplate::Line(soon, "", {0, -80}, {520, 60}, Text::kBodySize), kComingText);
        panel.comingSoon = engine::Ref<GameObject>(soon);
    });
}
