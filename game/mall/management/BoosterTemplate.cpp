/*
 * Builds the boost panel's object tree in code and stores references to the changing parts in
 * UIBooster, which reaches them through those fields. Build stacks three blocks on the body: the
 * running list, the shop offers and the scrolling inventory. Taps run back to the panel with an
 * index, so the order in which offers and slots are numbered here has to agree with how the panel
 * reads that index. Register hands the builders over under the panel type and the row template's
 * name.
 */
#include "game/mall/management/BoosterTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/ActiveBoosterItem.h"
#include "game/mall/management/BoosterLeftTime.h"
#include "game/mall/management/UIBooster.h"
#include "game/mall/simulation/CashIcon.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kBody{700, 1220};
// Ids of translated texts, not sizes or counts.
constexpr int kTitleText = 15, kActiveText = 10, kNoActiveText = 11, kInventoryText = 12, kUseText = 14,
              kForeverText = 114, kRemainingText = 9;
// In the order of BOOSTER_TIME, because an inventory slot finds its caption by duration index.
constexpr std::array<const char*, kBoosterDurationCount> kDurations = {"5m", "10m", "1h", "4h", "8h", "12h", "7d"};
constexpr Vec2 kSlot{100, 128};

// Best fit lets a longer translation shrink, down to size 12, rather than spill out of its box.
// Raycasts are off so that the text doesn't catch taps meant for a button beneath it.
Text* Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Ui::Outlined(Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnButton));
    t->SetBestFit(true, 12);
    t->SetRaycastTarget(false);
    return t;
}

Text* PanelLine(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnPanel);
    t->SetBestFit(true, 12);
    t->SetRaycastTarget(false);
    return t;
}

// The boost's badge: its icon with the factor written over it.
void BoostBadge(GameObject* parent, const std::string& factor, Vec2 pos, float size) {
    Ui::Sprite("icon_boost", parent, pos, {size, size}, "Icon")->SetRaycastTarget(false);
    // Offsets and font follow the badge's size: at 84 the factor sits about 23.5 below the icon's
    // centre in font size 25.
    Label(parent, factor, {pos.x, pos.y - size * 0.28f}, {size, size * 0.4f}, static_cast<int>(size * 0.3f));
}

void BuildActive(UIBooster& panel, GameObject* body, float y) {
    GameObject* list = Ui::Box("ActiveList", body, {0, y}, {660, 210});
    GameObject* header = Ui::Box("Header", list, {0, 80}, {660, 50});
    PanelLine(header, MultiLanguage::GetLanguageStringById(kActiveText), {-140, 0}, {360, 46}, Text::kBodySize);
    Text* total = Label(header, "x1", {150, 0}, {120, 46}, Text::kTitleSize);
    total->SetColor(engine::Palette::Of(engine::PaletteRole::Coin));
    panel.totolTimes = Ref<Text>(total);
    panel.objActiveList = Ref<GameObject>(list);
    GameObject* forever = Ui::Sliced("hud_pill", list, {190, -80}, {260, 44}, "Forever")->gameObject();
    Label(forever, MultiLanguage::GetLanguageStringById(kForeverText), {0, 0}, {250, 38}, Text::kSmallSize);
    panel.obj2xForever = Ref<GameObject>(forever);

    GameObject* left = Ui::Sliced("hud_pill", list, {-170, -80}, {300, 44}, "LeftTime")->gameObject();
    // The label sits on the pill that it also shows and hides. checkIdle keeps its default of
    // false, so the permanent idle cash offer alone doesn't bring up the pill.
    auto* label = left->AddComponent<BoosterLeftTime>();
    label->checkVideo = true;
    label->objsLeftTime.emplace_back(left);
    Label(left, MultiLanguage::GetLanguageStringById(kRemainingText), {-50, 0}, {190, 38}, 18);
    label->textLeftTime = Ref<Text>(Label(left, "", {95, 0}, {100, 38}, 20));

    GameObject* grid = Ui::Box("ActiveGrid", list, {0, -10}, {660, 100});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // The cell size equals that of a row from BuildRow. Three columns take 3 * 206 + 2 * 8 = 634
    // of the 660 available.
    layout->SetCellSize({206, 60});
    layout->SetSpacing({8, 6});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    panel.activeGridViewTransform = Ref<GameObject>(grid);

    // Same place and size as the running list, so the two are alternatives and would overlap if
    // both were shown.
    GameObject* none = Ui::Box("NoActive", body, {0, y}, {660, 210});
    PanelLine(none, MultiLanguage::GetLanguageStringById(kNoActiveText), {0, 20}, {600, 60}, Text::kBodySize);
    panel.gameObjectNoActive = Ref<GameObject>(none);
}

void BuildShop(UIBooster& panel, GameObject* body, float top) {
    // The tap callbacks hold this reference instead of the panel itself, so a tap that comes after
    // the panel is gone does nothing.
    Ref<UIBooster> owner(&panel);
    // Both tables cover offers 0 to 5 only; offers 6 and 7 are cash items, whose amount is left
    // blank for the panel to fill in.
    const char* factors[] = {"2x", "2x", "4x", "10x", "10x", "50x"};
    const char* lengths[] = {"1h", "12h", "7d", "1h", "12h", "1h"};
    for (int i = 0; i < 8; ++i) {
        // Four tiles to a row, centred on the body. Offer 5 is column 1 of row 1, so x is (1 -
        // 1.5) * 162 = -81 and y is 190 below the first row.
        const Vec2 pos{(static_cast<float>(i % 4) - 1.5f) * 162, top - static_cast<float>(i / 4) * 190};
        GameObject* tile = Ui::Sliced("panel_inset", body, pos, {152, 180}, "Offer" + std::to_string(i))->gameObject();
        if (i < 6) {
            BoostBadge(tile, factors[i], {0, 40}, 84);
            PanelLine(tile, lengths[i], {0, -14}, {140, 30}, Text::kSmallSize);
        } else {
            Ui::Sprite(CashIcon::GetCashSprite(0), tile, {0, 46}, {70, 70}, "Icon")->SetRaycastTarget(false);
            panel.textCashItemValues[static_cast<size_t>(i - 6)] = Ref<Text>(PanelLine(tile, "", {0, -10}, {140, 30}, Text::kSmallSize));
        }
        engine::Button* buy = PanelTemplate::Button(tile, "button_primary", "", {0, -60}, {136, 56}, [owner, i] {
            if (UIBooster* p = owner.Get()) p->OnButtonBoosterBuyTaped(i);
        });
        buy->gameObject()->SetName("ButtonBuy");
        Ui::Sprite("icon_coin", buy->gameObject(), {-40, 0}, {34, 34})->SetRaycastTarget(false);
        // The button's own label, created empty, moves right to clear the coin picture and is kept
        // for the price.
        Text* cost = buy->gameObject()->GetComponentInChildren<Text>();
        cost->transform().SetLocalPosition({18, 0, 0});
        cost->transform().SetSize({90, 46});
        panel.textCost[static_cast<size_t>(i)] = Ref<Text>(cost);
        // Offer 0, the 2x boost for one hour, is the one the guide points at; its counterpart in
        // the inventory is slot 2.
        if (i == 0) panel.guideBuyBoosterTransform = Ref<GameObject>(buy->gameObject());
    }
}

// One inventory slot: its picture, the count on its use button under "Board/ButtonUse/Horizontal/Text".
GameObject* Slot(UIBooster& panel, GameObject* parent, int useIndex, const std::string& name, Text** count) {
    GameObject* slot = Ui::Box(name, parent, {0, 0}, kSlot);
    GameObject* board = Ui::Sliced("panel_inset", slot, {0, 0}, kSlot, "Board")->gameObject();
    Ref<UIBooster> owner(&panel);
    engine::Button* use = PanelTemplate::Button(board, "button_primary", "", {0, -40}, {92, 44}, [owner, useIndex] {
        if (UIBooster* p = owner.Get()) p->OnButtonUseTaped(useIndex);
    });
    use->gameObject()->SetName("ButtonUse");
    // Looked up while the button holds a single text. The count added below is a second one, and
    // the search would then have two to choose from.
    Text* caption = use->gameObject()->GetComponentInChildren<Text>();
    caption->SetText(MultiLanguage::GetLanguageStringById(kUseText));
    caption->transform().SetLocalPosition({14, 0, 0});
    caption->transform().SetSize({60, 36});
    GameObject* row = Ui::Box("Horizontal", use->gameObject(), {-30, 0}, {36, 36});
    *count = Label(row, "", {0, 0}, {36, 34}, 20);
    (*count)->gameObject()->SetName("Text");
    // Slots start hidden; the panel reaches them through the references BuildInventory stores.
    slot->SetActive(false);
    // The board is returned because callers place the picture and captions on it; they get back to
    // the slot itself through its parent.
    return board;
}

void BuildInventory(UIBooster& panel, GameObject* body, float top, float bottom) {
    GameObject* inventory = Ui::Box("Inventory", body, {0, (top + bottom) / 2}, {680, top - bottom});
    panel.gameObjectInventory = Ref<GameObject>(inventory);
    const float h = top - bottom;
    PanelLine(inventory, MultiLanguage::GetLanguageStringById(kInventoryText), {0, h / 2 - 24}, {400, 44}, Text::kBodySize);
    GameObject* viewport = Ui::Box("Viewport", inventory, {0, -26}, {664, h - 56});
    // The mask needs an image on the same object for its shape; this one is fully transparent and
    // isn't drawn.
    viewport->AddComponent<engine::Image>()->SetColor(engine::Color{1, 1, 1, 0});
    viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // Pinned to the viewport's top edge, so that rows added by the grid extend downwards.
    GameObject* content = Ui::Pinned("Content", viewport, {0.5f, 1}, {0, 0}, {664, h - 56});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kSlot);
    grid->SetSpacing({8, 8});
    // Six columns take 6 * 100 + 5 * 8 = 640 of the width of 664. The fitter leaves that width
    // alone and sets just the height from the rows.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 6);
    content->AddComponent<engine::ContentSizeFitter>()->SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                              engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);

    for (int l = 0; l < UIBooster::kCashItems; ++l) {
        Text* count = nullptr;
        // Cash items are numbered from kFirstCashIndex on, so one tap handler can tell them from
        // the timed slots, which count from 0.
        GameObject* board = Slot(panel, content, UIBooster::kFirstCashIndex + l, "CashItem" + std::to_string(l), &count);
        Ui::Sprite(CashIcon::GetCashSprite(0), board, {0, 30}, {54, 54}, "Icon")->SetRaycastTarget(false);
        // The first two entries belong to shop offers 6 and 7, so the inventory's cash items start
        // at 2.
        panel.textCashItemValues[static_cast<size_t>(2 + l)] = Ref<Text>(PanelLine(board, "", {0, -4}, {96, 24}, 18));
        panel.inventoryCashItems[static_cast<size_t>(l)] = Ref<GameObject>(board->parent());
        panel.textInventoryCashLeft[static_cast<size_t>(l)] = Ref<Text>(count);
    }
    // The slot number holds kind and duration together, as kind * 7 + duration. Slot 16 is kind 2
    // and duration 2, the 5x boost for one hour.
    for (int k = 0; k < UIBooster::kSlots; ++k) {
        Text* count = nullptr;
        GameObject* board = Slot(panel, content, k, "Slot" + std::to_string(k), &count);
        BoostBadge(board, ActiveBoosterItem::stringX[static_cast<size_t>(k / kBoosterDurationCount)], {0, 30}, 60);
        PanelLine(board, kDurations[static_cast<size_t>(k % kBoosterDurationCount)], {0, -6}, {96, 24}, 18);
        panel.inventoryBoosterItems[static_cast<size_t>(k)] = Ref<GameObject>(board->parent());
        panel.textInventoryLeft[static_cast<size_t>(k)] = Ref<Text>(count);
        if (k == 2) panel.guideUseBoosterTransform = Ref<GameObject>(board);
    }
}

void Build(UIBooster& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
    PanelTemplate::CloseButton(body, panel);
    // With the body 1220 high, the list is centred at 390, the first shop row at 180, and the
    // inventory runs from -120 down to -586. The second shop row ends at -100, so moving one block
    // means checking its neighbours.
    BuildActive(panel, body, kBody.y / 2 - 220);
    BuildShop(panel, body, kBody.y / 2 - 430);
    BuildInventory(panel, body, kBody.y / 2 - 730, -kBody.y / 2 + 24);
}

GameObject* BuildRow(GameObject* parent) {
    GameObject* row = Ui::Sliced("hud_pill", parent, {0, 0}, {206, 60}, "ActiveBoosterItem")->gameObject();
    auto* item = row->AddComponent<ActiveBoosterItem>();
    item->imageIcon = Ref<engine::Image>(Ui::Sprite("icon_boost", row, {-76, 0}, {48, 48}, "Icon"));
    // Text and time stay empty here; each row is filled in through its ActiveBoosterItem.
    item->textContent = Ref<Text>(Label(row, "", {-30, 0}, {60, 40}, Text::kSmallSize));
    item->textTime = Ref<Text>(Label(row, "", {50, 0}, {100, 40}, 20));
    return row;
}

} // namespace

void BoosterTemplate::Register() {
    PanelTemplate::Register<UIBooster>(UIPanelType::UIBooster, Build);
    engine::Resources::Register(UIBooster::kRowTemplate, [](GameObject* parent) { return BuildRow(parent); });
}
