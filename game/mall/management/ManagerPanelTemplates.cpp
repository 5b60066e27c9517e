/*
 * Builds the manager card, the three manager list panels and the sell dialog in code, and
 * registers each builder under a template name or panel type. A builder creates the widget tree
 * and stores references to its parts in the card or panel component, whose own methods use them
 * later. The lists and the sell dialog contain cards made from the registered card template, so
 * BuildCard serves all of them. Taps reach the components through references that are looked up at
 * each call.
 */
#include "game/mall/management/ManagerPanelTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/ManagerInfo.h"
#include "game/mall/management/UIElevatorManagers.h"
#include "game/mall/management/UIStoreManagerSell.h"
#include "game/mall/management/UIStoreManagers.h"
#include "game/mall/management/UIWarehouseManagers.h"
#include "game/mall/simulation/MallViews.h"

using namespace engine;

namespace {

// Also sizes the slot of the assigned manager and the card's holder in the sell dialog, so a
// change here moves all of them together.
constexpr Vec2 kCard{600, 156};
constexpr Vec2 kPanel{680, 1120};
// The area shared by the combined list and the tabbed lists; the tab row and the views below it
// are worked out from it.
constexpr Vec2 kListView{620, 560};
constexpr float kListY = -250;
constexpr int kTextHire = 189;
constexpr int kTextAssigned = 181;
constexpr int kTextUnassigned = 190;
constexpr int kTextAssign = 187;
constexpr int kTextUnassign = 188;
constexpr int kTextBoost = 197;
constexpr int kTextNoSuper = 191;
constexpr int kTextSellQuestion = 193;
constexpr int kTextHiredFor = 194;
constexpr int kTextSell50 = 195;
constexpr int kTextSell100 = 192;

// Binds a button to a member function through a Ref instead of a raw pointer. The target is looked
// up at each tap, and when the Ref yields null the tap does nothing.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    return [owner = Ref<T>(&target), method] {
        if (T* t = owner.Get()) (t->*method)();
    };
}

// The text starts empty and is set later by its user. Raycasts are off so that the label does not
// catch taps meant for the button or card under it.
Text* Small(GameObject* parent, Vec2 pos, Vec2 size, PaletteRole colour = PaletteRole::TextOnPanel) {
    Text* t = PanelChrome::Label(parent, "", pos, size, Text::kSmallSize, colour);
    t->SetBestFit(true, 14);
    t->SetRaycastTarget(false);
    if (colour == PaletteRole::TextOnButton) UiBuilder::Outlined(t);
    return t;
}

// The button is made with an empty label, which is then found among its children, inactive ones
// included, and bound to the text id. The object's name is set afterwards, since
// PanelTemplate::Button takes none.
Button* CardButton(GameObject* card, ManagerInfo& info, const char* name, const char* sprite, Vec2 pos, int text,
                   void (ManagerInfo::*method)()) {
    Button* b = PanelTemplate::Button(card, sprite, "", pos, {150, 64}, Call(info, method));
    b->gameObject()->SetName(name);
    Text* label = b->GetComponentInChildren<Text>(true);
    label->SetFontSize(Text::kSmallSize);
    PanelTemplate::MallText(label, text);
    return b;
}

// The ManagerInfo is added before the widgets because the button callbacks are bound to it and
// each part's reference is stored in it. Nothing here depends on a manager: texts stay empty and
// both post buttons exist until RefreshContent runs with a record.
GameObject* BuildCard(GameObject* parent) {
    GameObject* card = UiBuilder::Sliced("panel_inset", parent, {0, 0}, kCard, "ManagerInfo")->gameObject();
    auto* info = card->AddComponent<ManagerInfo>();
    GameObject* headFrame = UiBuilder::Box("Head", card, {-235, 0}, {110, 140});
    Image* mask = UiBuilder::Sliced("panel_plain", headFrame, {0, -50}, {104, 34}, "iconMask");
    mask->SetRaycastTarget(false);
    info->iconMask = Ref<Image>(mask);
    // A placeholder that ReplaceHead swaps for the manager's figure, which takes over its parent
    // and position. It has to exist, since ReplaceHead does nothing without an old head.
    info->sgHead = MallViews::Node("sgManager", headFrame, {0, 10}, {70, 110})->ref();
    info->textRank = Ref<Text>(Small(mask->gameObject(), {0, 0}, {100, 30}, PaletteRole::TextOnButton));
    info->textName = Ref<Text>(Small(card, {-70, 50}, {200, 40}));
    info->textName.Get()->SetBold(true);
    // Only a starting sprite; RefreshContent sets the one for the manager's type.
    Image* icon = UiBuilder::Sprite("mall_boost_0", card, {-150, 5}, {44, 44}, "imageBoost");
    icon->SetRaycastTarget(false);
    info->imageBoost = Ref<Image>(icon);
    info->effectContent = Ref<Text>(Small(card, {-30, 5}, {200, 40}, PaletteRole::TextOnButton));
    Slider* bar = MallViews::Bar(card, "slider", {-50, -45}, {240, 28});
    info->slider = Ref<Slider>(bar);
    // The fill is kept apart from the slider because RefreshBoostStatus recolours it for boosting
    // and cooling down.
    info->sliderFillImage = Ref<Image>(bar->fillImage());
    // Placed at the slider's own position, so the time is written across the bar; when the bar is
    // hidden the same text gives the boost's length.
    info->effectTime = Ref<Text>(Small(card, {-50, -45}, {240, 30}, PaletteRole::TextOnButton));
    Button* boost = CardButton(card, *info, "buttonBoost", "button_primary", {190, 35}, kTextBoost,
                               &ManagerInfo::OnButtonDoBoostTaped);
    info->buttonBoost = Ref<Button>(boost);
    // The label inside the boost button, kept on its own so that RefreshBoostStatus can hide the
    // word without hiding the button.
    info->textBoost = Ref<Text>(boost->GetComponentInChildren<Text>(true));
    // Assign and unassign share one position. RefreshContent shows exactly one of them, depending
    // on whether the manager has a post.
    info->objAssign = CardButton(card, *info, "buttonAssign", "button_secondary", {190, -38}, kTextAssign,
                                 &ManagerInfo::OnButtonAssignTaped)->gameObject()->ref();
    info->objUnassign = CardButton(card, *info, "buttonUnassign", "button_warning", {190, -38}, kTextUnassign,
                                   &ManagerInfo::OnButtonUnAssignTaped)->gameObject()->ref();
    // Despite its close icon this button starts a sale; RefreshContent shows it only for a manager
    // without a post.
    Button* sell = PanelTemplate::IconButton(card, "icon_close", {280, 58}, {48, 48}, Call(*info, &ManagerInfo::OnButtonSellTaped));
    sell->gameObject()->SetName("buttonSell");
    info->objButtonSell = sell->gameObject()->ref();
    // Half the card's height is 78, so the line lies at -75, 3 units above the lower edge, and is
    // 570 wide, 15 short of each side.
    GameObject* line = UiBuilder::Sprite("bar_back", card, {0, -kCard.y / 2 + 3}, {kCard.x - 30, 4}, "objLine")->gameObject();
    info->objLine = line->ref();
    return card;
}

// A scrolling list whose content grows down from the top; returns the content.
GameObject* List(UIManagersPanel& panel, GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* view = UiBuilder::Box(name, parent, {0, 0}, size);
    GameObject* viewport = UiBuilder::Stretched("Viewport", view);
    // The Mask clips to the Image on the same object, so one is needed even though nothing of it
    // should be seen: its alpha is 0 and the mask graphic is off.
    viewport->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0});
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // As wide as the view but with no height yet, since the list starts without cards.
    GameObject* content = UiBuilder::Pinned("Content", viewport, {0.5f, 1}, {0, 0}, {size.x, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Both vectors grow by one entry per call, so a list has the same index in each. BuildList
    // adds the combined list first, which makes it index 0 and the list of tab i index i + 1.
    panel.transformContent.push_back(content->ref());
    panel.scrollViews.push_back(Ref<ScrollRect>(scroll));
    return content;
}

// Makes one toggle and one view per tab name, so toggles and toggleViews share their indices. The
// last tab is special: it gets a star and a notice instead of a list, so this adds one scroll list
// fewer than there are tabs.
void Tabs(UIManagersPanel& panel, GameObject* separated) {
    const std::vector<std::string> names = panel.TabNames();
    GameObject* row = UiBuilder::Box("toggleGroup", separated, {0, kListView.y / 2 + 10}, {kListView.x, 70});
    auto* group = row->AddComponent<ToggleGroup>();
    const float width = kListView.x / static_cast<float>(names.size());
    Ref<UIManagersPanel> owner(&panel);
    for (size_t i = 0; i < names.size(); ++i) {
        // The centre of tab i, measured from the middle of the row. With 4 names the width is 620
        // / 4 = 155, so tab 0 sits at 0.5 * 155 - 310 = -232.5 and tab 3 at 232.5.
        const float x = (static_cast<float>(i) + 0.5f) * width - kListView.x / 2;
        Image* back = UiBuilder::Sliced("panel_inset", row, {x, 0}, {width - 8, 64}, names[i]);
        auto* toggle = back->gameObject()->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // Covers the whole tab and serves as the toggle's graphic, so it appears while the tab is
        // on. Its raycasts are off to let taps reach the tab behind it.
        GameObject* on = UiBuilder::Sliced("button_warning", back->gameObject(), {0, 0}, {width - 8, 64}, "on")->gameObject();
        on->GetComponent<Image>()->SetRaycastTarget(false);
        toggle->SetGraphic(on);
        const bool super = i + 1 == names.size();
        Image* icon = UiBuilder::Sprite(super ? "icon_star" : "mall_boost_" + std::to_string(i), back->gameObject(), {0, 0},
                                        {48, 48});
        icon->SetRaycastTarget(false);
        // Set without notifying, and before the listener is added, so that building the panel does
        // not call OnToggleValueChanged on a half-built panel.
        toggle->SetIsOnWithoutNotify(i == 0);
        // The listener passes on the new value but not which tab changed.
        toggle->onValueChanged.Add(toggle, [owner](bool value) {
            if (UIManagersPanel* p = owner.Get()) p->OnToggleValueChanged(value);
        });
        panel.toggles.emplace_back(toggle);

        // The views lie on top of each other, 620 by 480 and 40 below the middle of the list area,
        // which keeps their upper edge clear of the tab row.
        GameObject* view = UiBuilder::Box("view" + std::to_string(i), separated, {0, -40}, {kListView.x, kListView.y - 80});
        if (super) {
            PanelTemplate::MallText(Small(view, {0, 0}, {500, 60}), kTextNoSuper);
        } else {
            List(panel, view, "list" + std::to_string(i + 1), {kListView.x, kListView.y - 80});
        }
        panel.toggleViews.push_back(view->ref());
    }
}

// Shared by the store, elevator and warehouse panels, which differ here in the title text and in
// what TabNames returns. The order matters: the combined list must come before the tabs to get
// index 0, and the item lists are sized last.
void BuildList(UIManagersPanel& panel, int titleText) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kPanel);
    PanelTemplate::MallText(PanelTemplate::Title(body), titleText);
    PanelTemplate::CloseButton(body, panel);

    Button* hire = PanelTemplate::Button(body, "button_primary", "", {140, 430}, {300, 96},
                                         Call(panel, &UIManagersPanel::OnButtonHireManagerTaped));
    hire->gameObject()->SetName("buttonHire");
    Text* hireLabel = hire->GetComponentInChildren<Text>(true);
    // Raised by 18 to leave the lower part of the button to the cash icon and the price.
    hireLabel->transform().SetLocalPosition({0, 18, 0});
    hireLabel->SetFontSize(Text::kSmallSize);
    PanelTemplate::MallText(hireLabel, kTextHire);
    UiBuilder::Sprite("icon_cash", hire->gameObject(), {-60, -20}, {36, 36})->SetRaycastTarget(false);
    Text* price = MallViews::Label(hire->gameObject(), "", {20, -20}, {150, 36}, Text::kSmallSize);
    panel.textPrice = Ref<Text>(price);
    panel.buttonHire = Ref<Button>(hire);

    PanelTemplate::MallText(PanelTemplate::Line(body, "", {-170, 430}, {280, 60}, Text::kBodySize), kTextAssigned);
    PanelTemplate::MallText(PanelTemplate::Line(body, "", {0, 90}, {560, 50}, Text::kBodySize), kTextUnassigned);
    GameObject* assigned = UiBuilder::Box("objTopAssignedManager", body, {0, 270}, kCard);
    GameObject* card = Resources::Instantiate(ManagerInfo::kTemplate, assigned);
    // The panel keeps both the card and the slot around it, so the assigned manager can be filled
    // in through one and shown or hidden through the other. The slot starts hidden.
    panel.mngrInfoAssigned = Ref<ManagerInfo>(card->GetComponent<ManagerInfo>());
    assigned->SetActive(false);
    panel.objTopAssignedManager = assigned->ref();

    GameObject* all = UiBuilder::Box("objAllInOne", body, {0, kListY}, kListView);
    List(panel, all, "list0", kListView);
    panel.objAllInOne = all->ref();
    // Takes the same place as objAllInOne, so only one of the two should be active; the combined
    // list is the one showing at first.
    GameObject* separated = UiBuilder::Box("objSeparated", body, {0, kListY}, kListView);
    Tabs(panel, separated);
    separated->SetActive(false);
    panel.objSeparated = separated->ref();
    // One empty item list for each scroll list, so this has to follow List and Tabs. Four tabs
    // give 1 + 3 = 4 entries.
    panel.listScrollItems.assign(panel.transformContent.size(), {});
}

// Reuses the manager card, so the dialog shows the same name, rank and boost as the list, and adds
// the hiring cash with one button for each share.
void BuildSell(UIStoreManagerSell& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {640, 640});
    PanelTemplate::MallText(PanelTemplate::Title(body), kTextSellQuestion);
    PanelTemplate::CloseButton(body, panel);
    GameObject* card = Resources::Instantiate(ManagerInfo::kTemplate, UiBuilder::Box("Card", body, {0, 150}, kCard));
    auto* info = card->GetComponent<ManagerInfo>();
    panel.managerInfo = Ref<ManagerInfo>(info);
    // RefreshContent switches these four by the manager's post and would show three of them again
    // for an unassigned manager, so hiding them lasts only when done after it.
    panel.hideItems = {info->objAssign, info->objUnassign, info->objButtonSell, info->objLine};
    // Handed over separately from the hidden items: RefreshContent and RefreshBoostStatus change
    // whether this button is enabled, not whether its object is active.
    panel.buttonBoost = info->buttonBoost;
    PanelTemplate::MallText(PanelTemplate::Line(body, "", {0, 20}, {560, 50}, Text::kBodySize), kTextHiredFor);
    UiBuilder::Sprite("icon_cash", body, {-70, -40}, {48, 48})->SetRaycastTarget(false);
    panel.textCash = Ref<Text>(MallViews::Label(body, "", {30, -40}, {180, 50}, Text::kBodySize));
    Button* half = PanelTemplate::Button(body, "button_secondary", "", {-140, -190}, {250, 96},
                                         Call(panel, &UIStoreManagerSell::OnbuttonSell50Taped));
    half->gameObject()->SetName("buttonSell50");
    PanelTemplate::MallText(half->GetComponentInChildren<Text>(true), kTextSell50);
    Button* whole = PanelTemplate::Button(body, "button_primary", "", {140, -190}, {250, 96},
                                          Call(panel, &UIStoreManagerSell::OnbuttonSell100Taped));
    whole->gameObject()->SetName("buttonSell100");
    PanelTemplate::MallText(whole->GetComponentInChildren<Text>(true), kTextSell100);
    UiBuilder::Sprite("icon_video", whole->gameObject(), {-100, 30}, {40, 40})->SetRaycastTarget(false);
}

} // namespace

// Has to run before one of these panels is opened or a card is instantiated.
void ManagerPanelTemplates::Register() {
    // The card comes first because the builders below instantiate it by this name.
    Resources::Register(ManagerInfo::kTemplate, BuildCard);
    // The number is the text id of the panel's title.
    PanelTemplate::Register<UIStoreManagers>(UIPanelType::UIStoreManagers, [](UIStoreManagers& p) { BuildList(p, 180); });
    PanelTemplate::Register<UIElevatorManagers>(UIPanelType::UIElevatorManagers,
                                                [](UIElevatorManagers& p) { BuildList(p, 200); });
    PanelTemplate::Register<UIWarehouseManagers>(UIPanelType::UIWarehouseManagers,
                                                 [](UIWarehouseManagers& p) { BuildList(p, 202); });
    PanelTemplate::Register<UIStoreManagerSell>(UIPanelType::UIStoreManagerSell, BuildSell);
}
