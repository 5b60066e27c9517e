/*
 * Builds the widgets of the idle-cash pop-up and of the two permanent income offers, and registers
 * a builder for each panel type. The builders create the layout, store references to the parts
 * that change in the panel's own fields, and route taps to the panel's handlers. Amounts, times
 * and the choice of video button face are not set here; those widgets start out empty or all
 * present.
 */
#include "game/mall/management/IdleCashTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"
#include "game/mall/simulation/CashBigIcon.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

// These are ids for the language table, not display values; each must match the entry meant for
// its place.
constexpr int kIdleTitle = 43, kAwayText = 44, kCollectText = 46, kCollectTwiceText = 41, kNoVideoText = 8;
constexpr int kIncomeTitle = 101, kIdleOfferTitle = 106, kForeverIncome = 114, kForeverIdle = 115, kAllMallsText = 116;
constexpr int kBuyText = 197;

// Adds a wrapped line of panel text that shrinks to fit, so longer translations stay inside the
// given size. It is no raycast target, so it does not take taps meant for something else.
Text* Line(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnPanel);
    t->SetBestFit(true, 14);
    t->SetWrap(true);
    t->SetRaycastTarget(false);
    return t;
}

void BuildIdleCash(UIIdleCash& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 760});
    PanelTemplate::MallText(PanelTemplate::Title(body), kIdleTitle);
    Line(body, MultiLanguage::GetLanguageStringById(kAwayText), {0, 230}, {520, 80}, Text::kBodySize);
    // The text starts empty and is reached through panel.textTime, as the time away is not known
    // while the layout is built.
    panel.textTime = Ref<Text>(Line(body, "", {0, 160}, {520, 50}, Text::kBodySize));
    GameObject* amount = Ui::Sliced("panel_inset", body, {0, 40}, {460, 150}, "Amount")->gameObject();
    // The icon starts with the sprite for cash type 0, and the panel keeps its object as startPos.
    GameObject* start = Ui::Sprite(CashBigIcon::GetCashSprite(0), amount, {-150, 0}, {110, 110}, "StartPos")->gameObject();
    panel.startPos = Ref<GameObject>(start);
    panel.textIdleCash = Ref<Text>(Ui::Outlined(
        Ui::Label(amount, "", {60, 0}, {300, 90}, Text::kTitleSize, engine::PaletteRole::TextOnButton)));

    // The button callbacks hold a Ref instead of a raw pointer and check it on each tap, so a tap
    // after the panel is gone does nothing.
    Ref<UIIdleCash> owner(&panel);
    // The two buttons are 240 wide with centres 280 apart, which leaves a gap of 40; widening
    // either one needs new positions as well.
    engine::Button* collect = PanelTemplate::Button(body, "button_primary", MultiLanguage::GetLanguageStringById(kCollectText),
                                                    {-140, -230}, {240, 96}, [owner] {
                                                        if (UIIdleCash* p = owner.Get()) p->OnButtonCollectTaped();
                                                    });
    collect->gameObject()->SetName("ButtonCollect");
    // The button's own label is empty because its wording comes from the three status boxes placed
    // on it below.
    engine::Button* video = PanelTemplate::Button(body, "button_warning", "", {140, -230}, {240, 96}, [owner] {
        if (UIIdleCash* p = owner.Get()) p->OnButtonVideoTaped();
    });
    video->gameObject()->SetName("ButtonVideo");
    panel.buttonVideo = Ref<engine::Button>(video);
    // Each status box has the button's full size and sits at the same spot, so only one is meant
    // to show at a time. Nothing in this builder hides the others.
    GameObject* ready = Ui::Box("VideoReady", video->gameObject(), {0, 0}, {240, 96});
    Ui::Sprite("icon_video", ready, {-80, 0}, {50, 50})->SetRaycastTarget(false);
    Ui::Outlined(Ui::Label(ready, MultiLanguage::GetLanguageStringById(kCollectTwiceText), {26, 0}, {160, 80},
                           Text::kButtonSize, engine::PaletteRole::TextOnButton))
        ->SetBestFit(true, 16);
    GameObject* loading = Ui::Box("VideoLoading", video->gameObject(), {0, 0}, {240, 96});
    GameObject* none = Ui::Box("NoVideo", video->gameObject(), {0, 0}, {240, 96});
    Ui::Outlined(Ui::Label(none, MultiLanguage::GetLanguageStringById(kNoVideoText), {0, 0}, {220, 80}, Text::kSmallSize,
                           engine::PaletteRole::TextOnButton))
        ->SetBestFit(true, 14);
    // The order is ready, loading, no video. Keep it when adding a status, since the list carries
    // no other mark of which box is which.
    panel.videoButtonStatuses = {Ref<GameObject>(ready), Ref<GameObject>(loading), Ref<GameObject>(none)};
}

// A permanent offer: its title, what it gives for good, and the buy button.
template <class Panel>
void BuildOffer(Panel& panel, int title, int forever, const char* badge, void (Panel::*buy)()) {
    // Both offers share this layout; the handler comes in as a member pointer because the two
    // panels name theirs differently. Each panel type gets its own instance of the template, so
    // the call needs no common base class.
    GameObject* body = PanelTemplate::Body(panel, "panel", {580, 640});
    PanelTemplate::MallText(PanelTemplate::Title(body), title);
    PanelTemplate::CloseButton(body, panel);
    Ui::Sprite("icon_boost", body, {0, 110}, {170, 170}, "Icon");
    Ui::Outlined(Ui::Label(body, badge, {0, 60}, {160, 60}, Text::kTitleSize, engine::PaletteRole::TextOnButton));
    Line(body, MultiLanguage::GetLanguageStringById(forever), {0, -40}, {500, 60}, Text::kButtonSize);
    Line(body, MultiLanguage::GetLanguageStringById(kAllMallsText), {0, -100}, {500, 50}, Text::kBodySize);
    Ref<Panel> owner(&panel);
    // The callback copies both the Ref and the member pointer, so it does not depend on this
    // function's locals once the builder has returned.
    PanelTemplate::Button(body, "button_primary", MultiLanguage::GetLanguageStringById(kBuyText), {0, -210}, {260, 96},
                          [owner, buy] {
                              if (Panel* p = owner.Get()) (p->*buy)();
                          })
        ->gameObject()
        ->SetName("ButtonBuy");
}

} // namespace

// Must run before one of these panels is opened from its template. The lambdas supply the title,
// text and handler, so that the shared builder fits the form that takes only the panel.
void IdleCashTemplate::Register() {
    PanelTemplate::Register<UIIdleCash>(UIPanelType::UIIdleCash, BuildIdleCash);
    PanelTemplate::Register<UIIncomeOffer>(UIPanelType::UIIncomeOffer, [](UIIncomeOffer& p) {
        BuildOffer(p, kIncomeTitle, kForeverIncome, "x2", &UIIncomeOffer::OnButtonBuyTaped);
    });
    PanelTemplate::Register<UIIdleCashOffer>(UIPanelType::UIIdleCashOffer, [](UIIdleCashOffer& p) {
        BuildOffer(p, kIdleOfferTitle, kForeverIdle, "x2", &UIIdleCashOffer::OnButtonBuy);
    });
}
