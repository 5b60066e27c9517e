/*
 * Builds the element trees of the three upgrade panels in code and stores refs to the parts the
 * panel updates later. One Build serves all three, and a Look carries what differs: worker,
 * animation names, row labels and the gem price. Toggles and the Upgrade button call back into the
 * panel, which does the quoting and buying. Object names and row order are shared with the panel
 * code, so both sides have to change together.
 */
#include "game/mall/management/UpgradePanelTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/UIUpgradeElevator.h"
#include "game/mall/management/UIUpgradeFloor.h"
#include "game/mall/management/UIUpgradeWarehouse.h"
#include "game/mall/simulation/MallViews.h"

using namespace engine;

namespace {

constexpr Vec2 kBody{660, 1040};
constexpr int kWorkerSlots = 10;
constexpr int kTextMax = 26;
constexpr int kTextUpgrade = 27;
constexpr float kRowTop = 330;
constexpr float kRowStep = 64;

// What sets one panel apart from another; the number of row labels decides how many figure rows
// are built.
struct Look {
    const char* workerSprite;
    const char* animationPrefix;  // one looping animation per collectible worker slot
    std::vector<int> rowTexts;    // the fixed labels of the figure rows
    bool gems;
};

// A text that starts empty, for the panel or the caller to fill.
Text* Value(GameObject* parent, Vec2 pos, Vec2 size, int fontSize) {
    return MallViews::Label(parent, "", pos, size, fontSize);
}

void Worker(UIUpgradePanel& panel, GameObject* body, const Look& look) {
    GameObject* frame = UiBuilder::Sliced("panel_inset", body, {-215, 240}, {190, 250}, "Worker")->gameObject();
    std::vector<std::string> names;
    SkeletonAnimation* head = MallViews::Figure(frame, "sgHead", look.workerSprite, {0, 0}, {120, 200}, {});
    // Defines prefix plus 1 to 10. HeadAnimation has to return one of these names, because the
    // panel skips a name the skeleton lacks.
    for (int slot = 1; slot <= kWorkerSlots; ++slot)
        head->DefineAnimation(look.animationPrefix + std::to_string(slot), 1.0f);
    panel.sgHead = Ref<SkeletonAnimation>(head);
}

// Adds rows from the top down, the first at y 330 and a fifth at 330 - 4 * 64 = 74. Each is
// appended to panel.rows in label order, the order in which the panel's own Figures has to list
// its values.
void Figures(UIUpgradePanel& panel, GameObject* body, const Look& look) {
    float y = kRowTop;
    for (const int id : look.rowTexts) {
        GameObject* row = UiBuilder::Sliced("panel_inset", body, {95, y}, {410, 56}, "Row" + std::to_string(id))->gameObject();
        Text* label = PanelChrome::Label(row, "", {-110, 0}, {180, 48}, Text::kSmallSize, PaletteRole::TextOnPanel);
        label->SetBestFit(true, 14);
        PanelTemplate::MallText(label, id);
        Text* value = Value(row, {55, 0}, {140, 48}, Text::kSmallSize);
        Text* delta = Value(row, {160, 0}, {80, 44}, Text::kSmallSize);
        delta->SetColor(Palette::Of(PaletteRole::Cash));
        panel.rows.push_back({Ref<Text>(value), Ref<Text>(delta)});
        y -= kRowStep;
    }
}

// The bar of the levels chosen (gold) under the bar of the level reached (green).
void MilestoneBar(UIUpgradePanel& panel, GameObject* body) {
    // Placed for five rows whatever the panel has: 330 - 320 - 20 = -10, so a panel with four rows
    // keeps a gap above the bar.
    const float y = kRowTop - 5 * kRowStep - 20;
    Slider* preview = MallViews::Bar(body, "sliderNextMove", {-40, y}, {500, 40});
    preview->fillImage()->SetSprite("bar_fill_gold");
    panel.sliderNextMove = Ref<Slider>(preview);
    Slider* reached = MallViews::Bar(preview->gameObject(), "slider", {0, 0}, {500, 40});
    // The reached bar lies over the preview as its child; its own background is made transparent
    // so the gold shows beyond the green.
    reached->GetComponent<Image>()->SetColor(Color{1, 1, 1, 0});
    panel.slider = Ref<Slider>(reached);
    panel.textSlider = Ref<Text>(Value(body, {-40, y + 44}, {500, 40}, Text::kSmallSize));
    // Shares its place with textSlider, so only one of the two may be visible. It starts hidden,
    // and the panel swaps them at the top level.
    Text* max = Value(body, {-40, y + 44}, {500, 40}, Text::kSmallSize);
    PanelTemplate::MallText(max, kTextMax);
    max->gameObject()->SetActive(false);
    panel.textSliderMax = Ref<Text>(max);
    GameObject* badge = UiBuilder::Sprite("icon_coin", body, {260, y + 10}, {84, 84}, "Bonus")->gameObject();
    Text* bonus = Value(badge, {0, -2}, {80, 44}, Text::kBodySize);
    panel.textBonus = Ref<Text>(bonus);
    panel.objBonus = badge->ref();
}

void ModeToggles(UIUpgradePanel& panel, GameObject* body) {
    // Index order is the mode order, and ModeOfToggle finds the mode by these object names;
    // renaming one here alone would make its presses do nothing but sound.
    static const char* const names[] = {"Toggle1", "Toggle10", "Toggle50", "ToggleMax"};
    // An empty label stands for the translated max text set below.
    static const char* const labels[] = {"x1", "x10", "x50", ""};
    GameObject* row = UiBuilder::Box("toggleGroup", body, {0, -150}, {600, 90});
    auto* group = row->AddComponent<ToggleGroup>();
    // The handlers hold a Ref and ask it for the panel on each call, doing nothing when it returns
    // null.
    Ref<UIUpgradePanel> owner(&panel);
    for (int m = 0; m < UIUpgradePanel::kModes; ++m) {
        // Subtracting 1.5 centres the four toggles: x is -217.5, -72.5, 72.5 and 217.5.
        Image* back = UiBuilder::Sliced("panel_inset", row, {(m - 1.5f) * 145, 0}, {132, 84}, names[m]);
        auto* toggle = back->gameObject()->AddComponent<Toggle>();
        toggle->SetGroup(group);
        GameObject* on = UiBuilder::Sliced("button_warning", back->gameObject(), {0, 0}, {132, 84}, "on")->gameObject();
        // The highlight covers the whole toggle, so it must not take the presses meant for it.
        on->GetComponent<Image>()->SetRaycastTarget(false);
        toggle->SetGraphic(on);
        Text* label = Value(back->gameObject(), {0, 0}, {120, 60}, Text::kButtonSize);
        if (*labels[m]) label->SetText(labels[m]);
        else PanelTemplate::MallText(label, kTextMax);
        toggle->onValueChanged.Add(toggle, [owner](bool value) {
            if (UIUpgradePanel* p = owner.Get()) p->OnToggleValueChanged(value);
        });
        panel.toggles[static_cast<size_t>(m)] = Ref<Toggle>(toggle);
    }
}

void PriceAndButton(UIUpgradePanel& panel, GameObject* body, bool gems) {
    panel.textUpgrdeStepText = Ref<Text>(Value(body, {0, -245}, {560, 50}, Text::kBodySize));
    GameObject* price = UiBuilder::Box("PriceRow", body, {0, -310}, {600, 64});
    // With gems the cash part moves left to make room: icon at -230 and number at -100, instead of
    // -110 and 20. Without gems textGemsNeeded stays an empty ref, which the panel's SetText
    // passes over.
    const float cashX = gems ? -120 : 0;
    UiBuilder::Sprite("icon_cash", price, {cashX - 110, 0}, {56, 56})->SetRaycastTarget(false);
    panel.textCashNeeded = Ref<Text>(Value(price, {cashX + 20, 0}, {200, 56}, Text::kBodySize));
    if (gems) {
        UiBuilder::Sprite("icon_gem_blue", price, {110, 0}, {52, 52})->SetRaycastTarget(false);
        panel.textGemsNeeded = Ref<Text>(Value(price, {200, 0}, {120, 56}, Text::kBodySize));
    }
    panel.objPriceRow = price->ref();
    Ref<UIUpgradePanel> owner(&panel);
    Button* upgrade = PanelTemplate::Button(body, "button_primary", "", {0, -420}, {300, 100}, [owner] {
        if (UIUpgradePanel* p = owner.Get()) p->OnButtonUpgradeTaped();
    });
    upgrade->gameObject()->SetName("buttonUpgrade");
    PanelTemplate::MallText(upgrade->GetComponentInChildren<Text>(true), kTextUpgrade);
    panel.buttonUpgrade = Ref<Button>(upgrade);
    // Sits at the button's centre, so milestone coins set off from the button just tapped.
    panel.startPos = UiBuilder::Box("startPos", body, {0, -420}, {10, 10})->ref();
}

// The body comes first because each later part is attached to it.
void Build(UIUpgradePanel& panel, const Look& look) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    panel.textTitle = Ref<Text>(PanelTemplate::Title(body));
    PanelTemplate::CloseButton(body, panel);
    Worker(panel, body, look);
    Figures(panel, body, look);
    MilestoneBar(panel, body);
    ModeToggles(panel, body);
    PriceAndButton(panel, body, look.gems);
}

} // namespace

// Ties each panel type to a function that builds it. The braces follow Look's field order: worker
// sprite, animation prefix, row label ids, gems. Only the store panel gets the gem price.
void UpgradePanelTemplates::Register() {
    PanelTemplate::Register<UIUpgradeFloor>(UIPanelType::UIUpgradeFloor, [](UIUpgradeFloor& p) {
        Build(p, {"mall_clerk", "cash_ready_", {30, 31, 32, 33, 34}, true});
    });
    PanelTemplate::Register<UIUpgradeElevator>(UIPanelType::UIUpgradeElevator, [](UIUpgradeElevator& p) {
        Build(p, {"mall_operator", "standy_", {22, 23, 24, 25}, false});
    });
    PanelTemplate::Register<UIUpgradeWarehouse>(UIPanelType::UIUpgradeWarehouse, [](UIUpgradeWarehouse& p) {
        Build(p, {"mall_porter", "idle_r2_", {22, 36, 37, 25, 32}, false});
    });
}
