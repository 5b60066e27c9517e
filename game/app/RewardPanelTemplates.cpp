/*
 * Builds the widget trees of the reward pop-ups, the toasts and the purchase confirmation, and
 * registers a builder for each panel type. Register must run before those panels are wanted. The
 * builders fill the panels' Ref fields, such as textTitel, ojbContents and textContent, and leave
 * the texts and the choice of icon to the panel code that runs later. Two icon tables feed one
 * shared pop-up builder, and the three toasts share another that differs only in height.
 */
#include "game/app/RewardPanelTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UIPurchaseSuccessful.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/UITips.h"
#include "game/app/UITipsBottom.h"
#include "game/app/UITipsLucky.h"

using namespace engine;

namespace {

// The comma expression makes the registration happen while this constant is initialised, with true
// as its value. The callback empties the static texts of the toasts, which belong to the classes
// and so outlive any single panel.
const bool kRegistered = (SingletonRegistry::Add([] {
                              UITips::contentString.clear();
                              UITipsBottom::contentString.clear();
                              UITipsLucky::contentString.clear();
                          }),
                          true);

// What a reward icon shows: a sprite and, for the boosts and offers, a short badge on it.
struct Icon {
    const char* sprite;
    // Must point to a string even when there is no badge, because AddIcons reads its first
    // character to decide whether to build one.
    const char* badge;
};

// In the order of UISuccessfullType.
const std::vector<Icon> kMallIcons{
    {"icon_cash", "x2"},   {"icon_cash", ""},     {"icon_coin", ""},    {"icon_boost", "2x"}, {"icon_boost", "10x"},
    {"icon_boost", "20x"}, {"icon_gear", ""},     {"icon_gear", ""},    {"icon_gear", ""},    {"icon_clock", "x2"},
    {"icon_chest", ""},    {"icon_chest", ""},    {"icon_chest", ""},   {"icon_chest", ""},   {"icon_gift", ""},
    {"icon_boost", "4x"},  {"icon_boost", "50x"}, {"icon_boost", "5x"}, {"icon_gift", ""},    {"icon_gift", "1st"},
    {"icon_gift", ""},
};

// In the order of UISuccessfulSolitaireType.
const std::vector<Icon> kCardIcons{
    {"icon_gem", ""},          {"icon_coin", ""},
    {"icon_gem", ""},          {"icon_star", ""},
    {"icon_heart", ""},        {"icon_booster", ""},
    {"icon_booster", "+3"},    {"icon_booster", "J"},
    {"icon_booster_wild", ""}, {"icon_booster_fireworks", ""},
    {"icon_booster_undo", ""}, {"icon_booster", "+5"},
    {"icon_tool", ""},         {"icon_tool", ""},
    {"icon_seeds", ""},        {"icon_boost", "2x"},
    {"icon_boost", "4x"},      {"icon_boost", "5x"},
    {"icon_boost", "10x"},     {"icon_boost", "20x"},
    {"icon_boost", "50x"},     {"icon_gift", ""},
    {"icon_boost", "100x"},    {"icon_boost", "x3"},
    {"icon_star", ""},         {"icon_tool", ""},
};

constexpr Vec2 kPopUp{560, 520};
constexpr Vec2 kIcon{150, 150};
// Shared by the icons and the spark burst so that both stay centred on the same point; change it
// here and they move together.
constexpr float kIconY = 20;

// The icons, all in one place, only one of them showing at a time.
void AddIcons(RewardPopUp& panel, GameObject* body, const std::vector<Icon>& icons) {
    // The loop index becomes the icon's slot in ojbContents, and RewardPopUp::RefreshContent
    // compares that slot with the type value. Type 3 of the mall pop-up therefore shows the fourth
    // table row, the boost with the 2x badge. A row missing from the middle would shift the icons
    // of all later types.
    for (size_t i = 0; i < icons.size(); ++i) {
        GameObject* icon =
            UiBuilder::Sprite(icons[i].sprite, body, {0, kIconY}, kIcon, "icon" + std::to_string(i))->gameObject();
        if (*icons[i].badge) {
            // The badge is a child of the icon, so it appears and disappears with it and needs no
            // handling of its own.
            Text* badge = PanelChrome::Label(icon, icons[i].badge, {40, -50}, {120, 50}, Text::kBodySize,
                                             PaletteRole::TextOnButton);
            UiBuilder::Outlined(badge);
        }
        // The icons start hidden because they overlap; RefreshContent switches on the one that
        // matches.
        icon->SetActive(false);
        panel.ojbContents.emplace_back(icon);
    }
}

GameObject* PopUpBody(RewardPopUp& panel, const std::vector<Icon>& icons) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kPopUp);
    panel.textTitel = Ref<Text>(PanelTemplate::Title(body));
    AddIcons(panel, body, icons);
    // Created empty; RewardPopUp::RefreshContent writes the Content() text into it when the pop-up
    // is entered.
    panel.textBottom = Ref<Text>(PanelTemplate::Line(body, "", {0, -170}, {480, 90}, Text::kBodySize));
    return body;
}

// A burst of gold sparks from behind the icon.
GameObject* EnterParticle(GameObject* body) {
    auto* sparks = UiBuilder::Box("objEnterParticle", body, {0, kIconY}, {10, 10})->AddComponent<ParticleEmitter>();
    sparks->SetSprite("icon_star");
    sparks->SetLooping(false);
    sparks->SetDuration(0.6f);
    // With no steady rate, the sparks come only from the burst below: 24 at time zero, the
    // longest-lived gone after 0.9 seconds.
    sparks->SetRate(0);
    sparks->AddBurst(0, 24);
    sparks->SetLifetime(0.5f, 0.9f);
    sparks->SetSpeed(220, 420);
    sparks->SetDirection(90, 180);
    sparks->SetStartSize(1.8f, 3); // times the 10-unit box: sparks 18 to 30 across
    sparks->SetEndSize(0.2f);
    sparks->SetColors(Palette::Of(PaletteRole::Coin), Palette::Of(PaletteRole::Star));
    // Ties the burst to the object being enabled, so no code has to start it when the pop-up
    // appears.
    sparks->SetPlayOnEnable(true);
    // Siblings are drawn in order, so first place puts the sparks under the whole content of the
    // body. This has to come after the sprites exist only in the sense that later siblings are
    // added behind it in the list and drawn on top.
    sparks->gameObject()->SetAsFirstSibling(); // behind the icons
    return sparks->gameObject();
}

// A dark pill with one white line, high on the screen or low, that lets taps through.
void ToastBody(ToastPanel& panel, float y) {
    GameObject* body = PanelTemplate::Body(panel, "rounded", {620, 110});
    body->transform().SetLocalPosition({0, y, 0});
    auto* pill = body->GetComponent<Image>();
    Color shade = Palette::Of(PaletteRole::DimMask);
    // Only the opacity of the palette colour is changed, on a local copy, so other users of the
    // mask colour keep theirs.
    shade.a = 0.85f;
    pill->SetColor(shade);
    // The pill and its text each have to give up raycasts; if either kept them, it would swallow
    // taps meant for what lies beneath.
    pill->SetRaycastTarget(false);
    Text* text = PanelChrome::Label(body, "", {0, 0}, {580, 90}, Text::kBodySize, PaletteRole::TextOnButton);
    // Long messages wrap and shrink, down to the small size, to fit the 580 by 90 box instead of
    // growing the pill.
    text->SetBestFit(true, Text::kSmallSize);
    text->SetWrap(true);
    text->SetRaycastTarget(false);
    panel.textContent = Ref<Text>(UiBuilder::Outlined(text));
}

void PurchaseBody(UIPurchaseSuccessful& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 480});
    PanelTemplate::CardText(PanelTemplate::Title(body), 82);
    PanelTemplate::CloseButton(body, panel);
    UiBuilder::Sprite("icon_gem", body, {0, 30}, kIcon);
    // The button handler keeps a Ref and resolves it on each tap, so a tap that comes after the
    // panel is gone does nothing instead of using a dangling reference.
    Ref<UIPurchaseSuccessful> owner(&panel);
    Button* ok = PanelTemplate::Button(body, "button_primary", "", {0, -150}, {260, 96}, [owner] {
        if (UIPurchaseSuccessful* p = owner.Get()) p->OnCloseButtonTaped();
    });
    // The button is built with an empty caption, and its text child is then looked up to receive
    // the card text.
    PanelTemplate::CardText(ok->GetComponentInChildren<Text>(), 20);
}

} // namespace

void RewardPanelTemplates::Register() {
    PanelTemplate::Register<UISuccessful>(UIPanelType::UISuccessful, [](UISuccessful& p) { PopUpBody(p, kMallIcons); });
    PanelTemplate::Register<UISuccessfulSolitaire>(UIPanelType::UISuccessfulSolitaire, [](UISuccessfulSolitaire& p) {
        GameObject* body = PopUpBody(p, kCardIcons);
        // Added after the shared body is complete, since the burst needs that body as its parent;
        // the mall pop-up has no such burst.
        p.objEnterParticle = EnterParticle(body)->ref();
    });
    PanelTemplate::Register<UITips>(UIPanelType::UITips, [](UITips& p) { ToastBody(p, 260); });
    PanelTemplate::Register<UITipsLucky>(UIPanelType::UITipsLucky, [](UITipsLucky& p) { ToastBody(p, 260); });
    PanelTemplate::Register<UITipsBottom>(UIPanelType::UITipsBottom, [](UITipsBottom& p) { ToastBody(p, -420); });
    PanelTemplate::Register<UIPurchaseSuccessful>(UIPanelType::UIPurchaseSuccessful, PurchaseBody);
}
