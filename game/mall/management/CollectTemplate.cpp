/*
 * Builds the widget trees of two collect panels in code and stores references to the parts the
 * panel classes need later. Register hands PanelTemplate one builder for each panel type.
 * BuildMenu lays out the body and calls BuildCashType once per cash type, which adds the mall
 * rows, the total line and two buttons. Figures start as "0" or empty text, so the panels must
 * fill them in before they mean anything. The two buttons lead back to the menu with the cash type
 * they were built for.
 */
#include "game/mall/management/CollectTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/UICollectMenu.h"
#include "game/mall/management/UICollectSuccessful.h"
#include "game/mall/simulation/CashBigIcon.h"
#include "game/mall/simulation/CashIcon.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kBody{700, 1220};
constexpr int kTitleText = 46, kCollectTwiceText = 41, kBoostAllText = 42, kTotalText = 110, kMallNames = 47;
constexpr float kRowHeight = 52;

// Best fit lets a long translation shrink to its box, and switching off the raycast target keeps
// the label from catching taps.
Text* Line(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
           engine::PaletteRole role = engine::PaletteRole::TextOnPanel) {
    Text* t = Ui::Label(parent, text, pos, size, fontSize, role);
    t->SetBestFit(true, 12);
    t->SetRaycastTarget(false);
    return t;
}

void BuildCashType(UICollectMenu& menu, GameObject* body, int c, float top) {
    GameObject* block = Ui::Sliced("panel_inset", body, {0, top - 170}, {660, 350}, "CashType" + std::to_string(c))->gameObject();
    for (int b = 0; b < AwayCollect::kBuildings; ++b) {
        // Malls are numbered straight through the cash types: with five malls each, c = 2 and b =
        // 1 gives i = 11. The menu's per-mall arrays use this same index.
        const size_t i = static_cast<size_t>(c * AwayCollect::kBuildings + b);
        GameObject* row = Ui::Box("Mall" + std::to_string(i), block, {0, 140 - static_cast<float>(b) * kRowHeight}, {640, kRowHeight});
        // The name depends on b alone, so row b reads the same in each cash type's block.
        Line(row, MultiLanguage::GetLanguageStringById(kMallNames + b), {-210, 0}, {200, 44}, Text::kSmallSize);
        menu.textNormalBoostStatus[i] = Ref<Text>(Line(row, "", {0, 0}, {200, 44}, 20));
        Ui::Sprite(CashIcon::GetCashSprite(c), row, {130, 0}, {36, 36}, "Cash")->SetRaycastTarget(false);
        menu.textNormalIdles[i] = Ref<Text>(Line(row, "0", {230, 0}, {160, 44}, Text::kSmallSize));
        menu.normalItems[i] = Ref<GameObject>(row);
    }
    GameObject* total = Ui::Box("Total", block, {0, -125}, {640, 90});
    Line(total, MultiLanguage::GetLanguageStringById(kTotalText), {-250, 16}, {120, 40}, Text::kSmallSize);
    Ui::Sprite(CashBigIcon::GetCashSprite(c), total, {-250, -22}, {44, 44}, "Cash")->SetRaycastTarget(false);
    menu.textNormalTotals[static_cast<size_t>(c)] = Ref<Text>(Line(total, "0", {-120, 0}, {150, 50}, Text::kBodySize));
    // The handlers capture a Ref instead of the menu reference, so a tap that arrives after the
    // menu is gone finds null and does nothing.
    Ref<UICollectMenu> owner(&menu);
    PanelTemplate::Button(total, "button_primary", MultiLanguage::GetLanguageStringById(kCollectTwiceText), {40, 0}, {180, 80},
                          [owner, c] {
                              if (UICollectMenu* m = owner.Get()) m->OnButtonCollectTaped(c);
                          })
        ->gameObject()
        ->SetName("ButtonCollect");
    PanelTemplate::Button(total, "button_warning", MultiLanguage::GetLanguageStringById(kBoostAllText), {228, 0}, {180, 80},
                          [owner, c] {
                              if (UICollectMenu* m = owner.Get()) m->OnButtonBoostTaped(c);
                          })
        ->gameObject()
        ->SetName("ButtonBoost");
    // The whole block goes while no mall of the cash type can be entered.
    menu.totals[static_cast<size_t>(c)] = Ref<GameObject>(block);
}

void BuildMenu(UICollectMenu& menu) {
    GameObject* body = PanelTemplate::Body(menu, "panel", kBody);
    PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
    PanelTemplate::CloseButton(body, menu);
    // The blocks are 350 high and 362 apart, which leaves a gap of 12. The first top is 1220 / 2 -
    // 110 = 500, the next ones 138 and -224.
    for (int c = 0; c < AwayCollect::kCashTypes; ++c)
        BuildCashType(menu, body, c, kBody.y / 2 - 110 - static_cast<float>(c) * 362);
}

void BuildSuccessful(UICollectSuccessful& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 480});
    PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
    panel.imageBigContent = Ref<GameObject>(Ui::Sprite("star_glow", body, {0, 30}, {240, 240}, "BigContent")->gameObject());
    engine::Image* cash = Ui::Sprite(CashIcon::GetCashSprite(0), body, {0, 30}, {150, 150}, "Cash");
    panel.imageCash = Ref<engine::Image>(cash);
    // startPos is the cash image's own object and no separate marker, so moving that image moves
    // the start position too.
    panel.startPos = Ref<GameObject>(cash->gameObject());
    panel.textCash = Ref<Text>(Ui::Outlined(
        Line(body, "", {0, -150}, {500, 70}, Text::kTitleSize, engine::PaletteRole::TextOnButton)));
}

} // namespace

void CollectTemplate::Register() {
    PanelTemplate::Register<UICollectMenu>(UIPanelType::UICollectMenu, BuildMenu);
    PanelTemplate::Register<UICollectSuccessful>(UIPanelType::UICollectSuccessful, BuildSuccessful);
}
