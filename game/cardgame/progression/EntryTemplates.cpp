/*
 * Builds the layouts of the booster, inventory, power-ups and out-of-tools panels in code.
 * Register hands each builder to PanelTemplate under its panel type; a builder receives the panel,
 * lays out its body, connects the buttons to the panel's handlers and stores references to the
 * parts in the panel's fields. Small helpers make the repeated pieces: store rows, gift bodies,
 * inventory cells and hub rows. Parts with components that refresh themselves are switched off
 * while they are wired, so the order of those steps matters.
 */
#include "game/cardgame/progression/EntryTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/BoosterButtonTemplate.h"
#include "game/cardgame/progression/BoosterItem.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/cardgame/progression/InventoryBoosterItem.h"
#include "game/cardgame/progression/InventoryHeartItem.h"
#include "game/cardgame/progression/UIBoosterReceived.h"
#include "game/cardgame/progression/UIBoosterStore.h"
#include "game/cardgame/progression/UIBoosterUnlock.h"
#include "game/cardgame/progression/UIInventory.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/cardgame/progression/UIPowerUps.h"
#include "game/cardgame/progression/UIRetryBooster.h"
#include "game/liveops/DailyBoosterWheelItem.h"
#include "game/liveops/JackpotTemplates.h"
#include "game/liveops/WheelTemplates.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::Text;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kButton{280, 96};
// The hub's row buttons and the height of their column both come from this size, so a change here
// keeps them in step.
constexpr Vec2 kPowerUpsRow{540, 112};
constexpr float kPowerUpsGap = 18;
// Text numbers for PanelTemplate::CardText, which puts the numbered text on a label that was made
// empty.
constexpr int kTextPlay = 16;
constexpr int kTextStore = 62;
constexpr int kTextOk = 20;
constexpr int kTextCollect = 34;
constexpr int kTextBoosterUnlocked = 89;
constexpr int kTextUnlockedLine = 91;
constexpr int kTextRate = 106;
constexpr int kTextBoosterReceived = 109;
constexpr int kTextExtraBoosterLine = 196;
constexpr int kTextFreeBooster = 198;
constexpr int kTextJokerName = 345;
constexpr int kTextEarnMore = 366;
constexpr int kTextInventory = 103;
constexpr int kTextPowerUps = 217;
constexpr int kTextJackpot = 225;
constexpr int kTextDailyGift = 330;

// Calls a panel's handler while the panel lives.
template <class T, class... A>
std::function<void()> On(T& panel, void (T::*handler)(A...), A... args) {
    // The arguments are copied into the closure, so each store button keeps its own row number.
    // Their types are deduced both from the handler and from the values and have to agree exactly:
    // a handler taking an int needs an int passed, or the call does not compile.
    return [ref = Ref<T>(&panel), handler, args...] {
        if (T* p = ref.Get()) (p->*handler)(args...);
    };
}

const char* InLevelIcon(BoosterType type) {
    switch (type) {
    case BoosterType::Wild: return "icon_booster_wild";
    case BoosterType::Fireworks: return "icon_booster_fireworks";
    // Serves Undo and also any type without a case, so a store offer for another booster needs its
    // own case to get its own picture.
    default: return "icon_booster_undo";
    }
}

// A pre-level booster button of the play panel.
void PlayBooster(UIPlay& panel, GameObject* body, BoosterType type, float x) {
    const Vec2 size{140, 140};
    GameObject* root = UiBuilder::Box(std::string("Booster").append(BoosterTypeName(type)), body, {x, 20}, size);
    root->SetActive(false); // wired before its first refresh
    auto* item = root->AddComponent<BoosterItem>();
    item->type = type;
    BoosterButtonTemplate::AddParts(root, *item, size);
    engine::Image* tip = UiBuilder::Sprite("icon_booster_badge", root, {52, -40}, {36, 36}, "Tips");
    // Taken out of raycasts so that a tap on the badge still reaches the booster button under it.
    tip->SetRaycastTarget(false);
    tip->gameObject()->SetActive(false);
    // The badge starts hidden; this reference is how the item reaches it later.
    item->objTips = tip->gameObject()->ref();
    // Switched on only after the type, the button parts and the tip badge are set; wiring added
    // below this line would come too late for the first refresh.
    root->SetActive(true);
    panel.boosterItems.push_back(Ref<BoosterItem>(item));
}

void PlayPanel(UIPlay& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 560});
    panel.textTitle = Ref<Text>(PanelTemplate::Title(body));
    PanelTemplate::CloseButton(body, panel);
    const BoosterType boosters[] = {BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker};
    // The three buttons stand at x -170, 0 and 170; being 140 wide, they leave gaps of 30. The
    // same order goes into panel.boosterItems.
    for (int i = 0; i < 3; ++i) PlayBooster(panel, body, boosters[i], static_cast<float>(i - 1) * 170);
    engine::Button* play =
        PanelTemplate::Button(body, "button_primary", "", {0, -170}, kButton, On(panel, &UIPlay::OnButtonPlayTaped));
    PanelTemplate::CardText(play->gameObject()->GetComponentInChildren<Text>(), kTextPlay);
    panel.bottonPlay = play->gameObject()->ref();
    // Retry takes the same place and size as Play and starts hidden, so the two are alternatives:
    // showing both would stack them.
    engine::Button* retry =
        PanelTemplate::Button(body, "button_secondary", "", {0, -170}, kButton, On(panel, &UIPlay::OnButtonRetryTaped));
    Text* caption = retry->gameObject()->GetComponentInChildren<Text>();
    PanelTemplate::CardText(caption, kTextPlay);
    // Moves the caption right of centre to make room for the video icon on the left.
    caption->transform().SetLocalPosition({30, 0, 0});
    UiBuilder::Sprite("icon_video", retry->gameObject(), {-90, 0}, {64, 64}, "Video")->SetRaycastTarget(false);
    retry->gameObject()->SetActive(false);
    panel.bottonRetry = retry->gameObject()->ref();
}

// One offer row: the booster, the pack, and a buy button with the price in gems.
void StoreRow(UIBoosterStore& panel, GameObject* body, int i) {
    // Rows go down in steps of 118 from y 250: row 0 at 250, row 1 at 132, row 2 at 14. With a
    // height of 104 that leaves 14 between them.
    const float y = 250 - static_cast<float>(i) * 118;
    GameObject* row = UiBuilder::Sliced("panel_inset", body, {0, y}, {560, 104}, "Offer" + std::to_string(i))->gameObject();
    UiBuilder::Sprite(InLevelIcon(UIBoosterStore::OfferBooster(i)), row, {-220, 0}, {84, 84}, "Icon")
        ->SetRaycastTarget(false);
    // The description and the price are stored under the row's own index, the same one that picks
    // the offer and goes to the buy handler, so all of them speak of one offer.
    panel.textDescriptions[i] = Ref<Text>(PanelTemplate::Line(row, "", {-50, 0}, {240, 70}, Text::kBodySize));
    engine::Button* buy =
        PanelTemplate::Button(row, "button_primary", "", {170, 0}, {200, 84}, On(panel, &UIBoosterStore::OnButtonBuyTaped, i));
    UiBuilder::Sprite("icon_gem", buy->gameObject(), {-62, 0}, {48, 48}, "Gem")->SetRaycastTarget(false);
    // The button's own caption stays empty; the price gets a separate label, set off to the right
    // so that it clears the gem.
    Text* price = UiBuilder::Outlined(UiBuilder::Label(buy->gameObject(), "", {22, 0}, {120, 60}, Text::kButtonSize,
                                                       PaletteRole::TextOnButton));
    price->SetRaycastTarget(false);
    panel.textPrices[i] = Ref<Text>(price);
}

void BoosterStore(UIBoosterStore& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {640, 900});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextStore);
    PanelTemplate::CloseButton(body, panel);
    for (int i = 0; i < UIBoosterStore::kOfferCount; ++i) StoreRow(panel, body, i);
}

// The tool that ran out, large, over the Play button that leads to more.
void OutOfTools(UIOutOfTools& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 560});
    panel.textTitle = Ref<Text>(PanelTemplate::Title(body));
    PanelTemplate::CloseButton(body, panel);
    // One picture name per tool. Raising kTools without adding a name still compiles but leaves a
    // null entry at the end.
    const char* icons[UIOutOfTools::kTools] = {"icon_gem_blue", "icon_tool", "icon_tool", "icon_tool"};
    // The pictures lie on the same spot and differ only by their index in panel.contents, so they
    // are meant to be seen one at a time.
    for (int i = 0; i < UIOutOfTools::kTools; ++i) {
        engine::Image* icon = UiBuilder::Sprite(icons[i], body, {0, 70}, {180, 180}, "Content" + std::to_string(i));
        icon->SetRaycastTarget(false);
        panel.contents[i] = icon->gameObject()->ref();
    }
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, -70}, {480, 70}, Text::kBodySize), kTextEarnMore);
    engine::Button* play =
        PanelTemplate::Button(body, "button_primary", "", {0, -180}, kButton, On(panel, &UIOutOfTools::OnButtonPlayTaped));
    PanelTemplate::CardText(play->gameObject()->GetComponentInChildren<Text>(), kTextPlay);
}

// A gift panel: its title, a line of text and one button.
GameObject* GiftBody(UIBasePanel& panel, int titleText, int lineText) {
    // The text line sits at y -70 and GiftButton puts its button at -200, which leaves the upper
    // half for the caller's picture; the body is returned for that.
    GameObject* body = PanelTemplate::Body(panel, "panel", {620, 600});
    PanelTemplate::CardText(PanelTemplate::Title(body), titleText);
    PanelTemplate::CloseButton(body, panel);
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, -70}, {480, 90}, Text::kBodySize), lineText);
    return body;
}

engine::Button* GiftButton(GameObject* body, const char* sprite, int text, std::function<void()> onTap) {
    // The button is made with no caption, and its label is then found among its children to
    // receive the numbered text.
    engine::Button* button = PanelTemplate::Button(body, sprite, "", {0, -200}, kButton, std::move(onTap));
    PanelTemplate::CardText(button->gameObject()->GetComponentInChildren<Text>(), text);
    return button;
}

void BoosterUnlock(UIBoosterUnlock& panel) {
    GameObject* body = GiftBody(panel, kTextBoosterUnlocked, kTextUnlockedLine);
    UiBuilder::Sprite("star_glow", body, {0, 110}, {260, 260}, "Glow")->SetRaycastTarget(false);
    // Only an empty box is made here. Unlike RetryBooster, this builder creates no icon; the panel
    // gets the place to put one.
    panel.transformGameItemsParent = UiBuilder::Box("Icon", body, {0, 110}, {150, 150})->ref();
    panel.textName = Ref<Text>(PanelTemplate::Line(body, "", {0, 10}, {400, 56}, Text::kTitleSize));
    GiftButton(body, "button_primary", kTextCollect, On(panel, &UIBoosterUnlock::OnButtonCollectTaped));
}

void BoosterReceived(UIBoosterReceived& panel) {
    GameObject* body = GiftBody(panel, kTextBoosterReceived, kTextJokerName);
    // The pictures stand at x -120, 0 and 120, which is centred only for a gift of three. The "x3"
    // below is fixed text as well, so a different kGift means changing both.
    for (int i = 0; i < UIBoosterReceived::kGift; ++i)
        UiBuilder::Sprite("icon_booster_joker", body, {static_cast<float>(i - 1) * 120, 80}, {110, 110})
            ->SetRaycastTarget(false);
    Text* count = PanelTemplate::Line(body, "x3", {0, -10}, {200, 50}, Text::kTitleSize);
    count->SetBold(true);
    GiftButton(body, "button_primary", kTextRate, On(panel, &UIBoosterReceived::OnButtonRateTaped));
}

void RetryBooster(UIRetryBooster& panel) {
    GameObject* body = GiftBody(panel, kTextFreeBooster, kTextExtraBoosterLine);
    UiBuilder::Sprite("star_glow", body, {0, 110}, {260, 260}, "Glow")->SetRaycastTarget(false);
    // When the icon cannot be created, panel.items stays unset while the rest of the panel is
    // still built, so code using items has to allow for an empty reference.
    if (GameObject* icon = engine::Resources::Instantiate(GameItems::kTemplate, body)) {
        icon->transform().SetLocalPosition({0, 110, 0});
        panel.items = Ref<GameItems>(icon->GetComponent<GameItems>());
    }
    GiftButton(body, "button_primary", kTextOk, On(panel, &UIRetryBooster::OnButtonOkTaped));
}

// A cell of the inventory grid on an inset plate, its text under the icon.
Text* InventoryCell(GameObject* body, int index, const char* name, GameObject** cell) {
    // Three columns, filled row by row. Index 4 has remainder 1 and quotient 1, giving x 0 and y
    // -26; index 8 gives x 184 and y -222. The division has to stay in integers, before the cast,
    // or the rows would slant. Cells of 168 by 180 leave 16 between them both ways.
    const float x = static_cast<float>(index % 3 - 1) * 184, y = 170 - static_cast<float>(index / 3) * 196;
    *cell = UiBuilder::Sliced("panel_inset", body, {x, y}, {168, 180}, name)->gameObject();
    Text* t = UiBuilder::Outlined(UiBuilder::Label(*cell, "", {0, -62}, {150, 40}, Text::kBodySize, PaletteRole::TextOnButton));
    t->SetRaycastTarget(false);
    return t;
}

void HeartCell(GameObject* body, int index, bool unlimited) {
    GameObject* cell = nullptr;
    Text* t = InventoryCell(body, index, unlimited ? "UnlimitedLives" : "Lives", &cell);
    UiBuilder::Sprite("icon_heart", cell, {0, 15}, {100, 100})->SetRaycastTarget(false);
    // Both heart cells share the heart picture; the added clock is what tells the unlimited one
    // apart.
    if (unlimited) UiBuilder::Sprite("icon_clock", cell, {40, -20}, {52, 52})->SetRaycastTarget(false);
    auto* item = cell->AddComponent<InventoryHeartItem>();
    item->text = Ref<Text>(t);
    item->isUnlimited = unlimited;
    // The plate itself becomes the button, so the whole cell takes the tap. The callback holds a
    // Ref to the item and does nothing once that is gone.
    cell->AddComponent<engine::Button>()->onClick.Add(cell, [ref = Ref<InventoryHeartItem>(item)] {
        if (InventoryHeartItem* i = ref.Get()) i->OnButtonTaped();
    });
}

void BoosterCell(GameObject* body, int index, BoosterType type) {
    GameObject* cell = nullptr;
    // The temporary name lives only until this statement ends, so InventoryCell must use the
    // pointer during the call and not keep it.
    Text* t = InventoryCell(body, index, std::string("Booster").append(BoosterTypeName(type)).c_str(), &cell);
    cell->SetActive(false); // wired before its first refresh
    auto* item = cell->AddComponent<InventoryBoosterItem>();
    item->type = type;
    item->textCountOrTime = Ref<Text>(t);
    engine::Image* lock = UiBuilder::Sprite("icon_lock", cell, {48, 52}, {52, 52}, "Lock");
    lock->SetRaycastTarget(false);
    item->objLock = lock->gameObject()->ref();
    // Type, count text and lock are all set by now; the cell must not be switched on before them.
    cell->SetActive(true);
}

void Inventory(UIInventory& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {620, 760});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextInventory);
    PanelTemplate::CloseButton(body, panel);
    HeartCell(body, 0, false);
    HeartCell(body, 1, true);
    const BoosterType order[] = {BoosterType::Undo,     BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker,
                                 BoosterType::Wild,     BoosterType::Fireworks, BoosterType::Add5Cards};
    // The two heart cells take indices 0 and 1, so the boosters fill 2 to 8 and complete a grid of
    // three by three. The 7 must match the length of order; one more booster would begin a fourth
    // row.
    for (int i = 0; i < 7; ++i) BoosterCell(body, i + 2, order[i]);
}

GameObject* NewItemSparkle(GameObject* parent) {
    // The object carries the same name its builder is registered under, so both follow the one
    // constant.
    engine::Image* glow = UiBuilder::Sprite("star_glow", parent, {0, 0}, {190, 190}, InventoryBoosterItem::kNewItemEffect);
    glow->SetRaycastTarget(false);
    return glow->gameObject();
}

// One entry of the power-ups hub: a wide button with the feature's icon and caption.
GameObject* PowerUpsRow(UIPowerUps& panel, GameObject* column, int slot, const char* icon, int caption,
                        void (UIPowerUps::*open)()) {
    // The position is left at zero because the column's layout group places the rows.
    engine::Button* row = PanelTemplate::Button(column, "button_secondary", "", {0, 0}, kPowerUpsRow, On(panel, open));
    Text* label = row->gameObject()->GetComponentInChildren<Text>();
    // Shifted by 50 and 400 wide, the label runs from x -150 to 250: clear of the icon, which ends
    // at -168, and inside the row's edge at 270.
    label->transform().SetLocalPosition({50, 0, 0});
    label->transform().SetSize({400, 90});
    // A caption of 0 leaves the label empty for a text that is set elsewhere: the booster wheel's
    // entry is given its label, and the daily win's label is kept in panel.dailyWinText.
    if (caption) PanelTemplate::CardText(label, caption);
    UiBuilder::Sprite(icon, row->gameObject(), {-210, 0}, {84, 84}, "Icon")->SetRaycastTarget(false);
    panel.slotButtons[slot] = Ref<engine::Button>(row);
    return row->gameObject();
}

void PowerUps(UIPowerUps& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {620, 720});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextPowerUps);
    PanelTemplate::CloseButton(body, panel);
    // The entries stack in the middle of the body: one hidden while it has nothing to give leaves no gap.
    GameObject* column =
        UiBuilder::Box("Rows", body, {0, -15}, {kPowerUpsRow.x, 4 * kPowerUpsRow.y + 3 * kPowerUpsGap});
    auto* stack = column->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(kPowerUpsGap);
    // Rows keep their own 540 by 112, and the space left by a hidden row is not shared out among
    // the others. With all four shown they need 4 * 112 + 3 * 18 = 502, exactly the column's
    // height.
    stack->SetChildControlSize(false, false);
    stack->SetChildForceExpand(false, false);
    stack->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    GameObject* wheel = PowerUpsRow(panel, column, 0, "icon_booster", 0, &UIPowerUps::OpenBoosterWheel);
    // Has to follow the PowerUpsRow call, which fills slotButtons[0]; the entry is attached to
    // that button and its label.
    panel.boosterWheelItem = Ref<DailyBoosterWheelItem>(WheelTemplates::BoosterWheelEntry(
        wheel, panel.slotButtons[0].Get(), wheel->GetComponentInChildren<Text>()));
    panel.DailyBoosterWheel = wheel->ref();
    GameObject* dailyWin = PowerUpsRow(panel, column, 1, "icon_star", 0, &UIPowerUps::OpenDailyWinPenal);
    panel.dailyWinText = Ref<Text>(dailyWin->GetComponentInChildren<Text>());
    panel.DailyWin = dailyWin->ref();
    panel.DailyTreatCalender =
        PowerUpsRow(panel, column, 2, "icon_gift", kTextDailyGift, &UIPowerUps::OpenDailyLoginPanel)->ref();
    GameObject* jackpot = PowerUpsRow(panel, column, 3, "icon_coin", kTextJackpot, &UIPowerUps::OpenJackpot);
    // The dereference relies on PowerUpsRow returning the object of the button it has just made,
    // so the component is present.
    JackpotTemplates::AddEntry(*jackpot->GetComponent<engine::Button>());
    panel.Jackpot = jackpot->ref();
    // A child of the body and not of the column, so it takes no part in the stacking; it starts
    // hidden.
    GameObject* sky = UiBuilder::Box("UpToTheSky", body, {0, -300}, {540, 60});
    sky->SetActive(false);
    panel.objUpToTheSky = sky->ref();
}

} // namespace

void EntryTemplates::Register() {
    PanelTemplate::Register<UIPowerUps>(UIPanelType::UIPowerUps, PowerUps);
    PanelTemplate::Register<UIInventory>(UIPanelType::UIInventory, Inventory);
    // The sparkle is a plain resource, not a panel, so it goes to Resources directly, and only if
    // its name is not registered yet.
    if (!engine::Resources::Has(InventoryBoosterItem::kNewItemEffect))
        engine::Resources::Register(InventoryBoosterItem::kNewItemEffect, NewItemSparkle);
    PanelTemplate::Register<UIBoosterUnlock>(UIPanelType::UIBoosterUnlock, BoosterUnlock);
    PanelTemplate::Register<UIBoosterReceived>(UIPanelType::UIBoosterReceived, BoosterReceived);
    PanelTemplate::Register<UIRetryBooster>(UIPanelType::UIRetryBooster, RetryBooster);
    PanelTemplate::Register<UIOutOfTools>(UIPanelType::UIOutOfTools, OutOfTools);
    PanelTemplate::Register<UIPlay>(UIPanelType::UIPlay, PlayPanel);
    PanelTemplate::Register<UIBoosterStore>(UIPanelType::UIBoosterStore, BoosterStore);
}
