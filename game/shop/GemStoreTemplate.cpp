/*
 * Builds the gem store panel: a title, a gem balance line, a scrolling column of offer groups and
 * a button for more offers. The table kGroups decides what each row holds, and Group turns its
 * entries into pack cells, exchange cells or gaps. Pack cells leave their gem amount empty and
 * store the text on the panel, while exchange cells write their amounts at once from the tables in
 * UIStore. Taps reach the panel through a Ref that is tested each time.
 */
#include "game/shop/GemStoreTemplate.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/PanelTemplate.h"
#include "game/shop/ShopParts.h"
#include "game/shop/UIStore.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Item = InAppPurchaseItem;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kBody{680, 1180};
constexpr float kPageWidth = 640, kPageHeight = 960, kRowHeight = 250;
// The bundle, coin and booster texts are looked up in MultiLanguageSolitaire, while the coin shop
// uses MultiLanguage, so ids cannot be carried over from one template to the other.
constexpr int kStoreText = 62, kMoreOffersText = 76, kBundleNames = 77, kGemsText = 86, kCoinsText = 87, kBoosterText = 227;

// The offers of each group: gem packs and bundles by item, or the exchanges (item 0).
constexpr std::array<std::array<Item, 3>, UIStore::kGroupCount> kGroups{{
    {Item::gems1, Item::gems2, Item::gems3},
    {Item::gems4, Item::gems5, Item::gems6},
    {Item::bundle0, Item::bundle1, Item::bundle2},
    {Item{0}, Item{0}, Item{0}},
    {Item::bundle3, Item::bundle4, Item{-1}},
    {Item::bundle5, Item{-1}, Item{-1}},
}};

// Gives an item's index in textGemsCount. It fits real items only: the markers 0 and -1 used in
// kGroups have to be sorted out beforehand, as Group does.
int Entry(Item item) { return static_cast<int>(item) - UIStore::kFirstGemsItem; }

// The names run against the item numbers: bundle5 gets 77, and an item numbered one lower gets 78.
// bundle0 is outside this run and has a text of its own.
std::string BundleName(Item item) {
    if (item == Item::bundle0) return MultiLanguageSolitaire::GetLanguageStringById(kBoosterText);
    return MultiLanguageSolitaire::GetLanguageStringById(kBundleNames + static_cast<int>(Item::bundle5) -
                                                          static_cast<int>(item));
}

void PackCell(UIStore& panel, GameObject* row, Item item, Vec2 pos) {
    GameObject* cell = ShopParts::Cell(row, "Item" + std::to_string(static_cast<int>(item)), pos, {200, 236});
    // Whether UIStore lists a bundle for the item decides the picture and the extra name line; a
    // plain gem pack has neither gift icon nor name.
    const bool bundle = UIStore::BundleOf(item).has_value();
    Ui::Sprite(bundle ? "icon_gift" : "icon_gem", cell, {0, 58}, {90, 90}, "Icon")->SetRaycastTarget(false);
    if (bundle) ShopParts::Line(cell, BundleName(item), {0, 112}, {190, 32}, Text::kSmallSize);
    Text* gems = ShopParts::Caption(cell, "", {0, -10}, {180, 44}, Text::kBodySize);
    gems->gameObject()->SetName("TextGems");
    panel.textGemsCount[static_cast<size_t>(Entry(item))] = Ref<Text>(gems);
    Ref<UIStore> owner(&panel);
    const int n = static_cast<int>(item);
    ShopParts::BuyButton(cell, {0, -76}, {160, 60}, [owner, n] {
        if (UIStore* p = owner.Get()) p->OnButtonBuyTaped(n);
    });
}

// The id selects the coins paid, the gems charged and the argument of the tap, so CoinsCount and
// GemsSpend must stay in the same order.
void ExchangeCell(UIStore& panel, GameObject* row, int id, Vec2 pos) {
    GameObject* cell = ShopParts::Cell(row, "Exchange" + std::to_string(id), pos, {200, 236});
    Ui::Sprite("icon_coin", cell, {0, 58}, {90, 90}, "Icon")->SetRaycastTarget(false);
    ShopParts::Caption(cell,
                       std::to_string(UIStore::CoinsCount[static_cast<size_t>(id)]) + " " +
                           MultiLanguageSolitaire::GetLanguageStringById(kCoinsText),
                       {0, -10}, {190, 44}, Text::kSmallSize);
    Ref<UIStore> owner(&panel);
    Text* price = nullptr;
    ShopParts::PriceButton(cell, "button_secondary", "icon_gem", {0, -76}, {170, 60}, [owner, id] {
        if (UIStore* p = owner.Get()) p->OnButtonBuyCoinsTaped(id);
    }, &price)->gameObject()->SetName("ButtonExchange");
    // PriceButton has set the pointer by now, and the price can be written for good because it
    // comes from a constant table entry.
    price->SetText(std::to_string(UIStore::GemsSpend[static_cast<size_t>(id)]));
}

GameObject* Group(UIStore& panel, GameObject* column, int index) {
    GameObject* row = Ui::Box("Group" + std::to_string(index), column, {0, 0}, {kPageWidth, kRowHeight});
    const auto& items = kGroups[static_cast<size_t>(index)];
    for (size_t k = 0; k < items.size(); ++k) {
        // The three places are at x = -210, 0 and 210. An entry of -1 leaves its place empty, so a
        // group with a single bundle shows it at the left and not in the middle.
        const Vec2 pos{(static_cast<float>(k) - 1) * 210, 0};
        // For an exchange the column number k doubles as its id, which works because all three
        // exchanges stand in one group.
        if (items[k] == Item{0}) ExchangeCell(panel, row, static_cast<int>(k), pos);
        else if (items[k] != Item{-1}) PackCell(panel, row, items[k], pos);
    }
    return row;
}

void Build(UIStore& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kStoreText);
    PanelTemplate::CloseButton(body, panel);
    Ui::Sprite("icon_gem", body, {-200, kBody.y / 2 - 130}, {56, 56}, "GemsIcon")->SetRaycastTarget(false);
    PanelTemplate::CardText(ShopParts::Line(body, "", {0, kBody.y / 2 - 130}, {300, 50}, Text::kBodySize), kGemsText);
    GameObject* page = ShopParts::ScrollPage(body, {0, -40}, {kPageWidth, kPageHeight}, kPageHeight);
    auto* column = page->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(12);
    // The layout group only stacks the rows and leaves their size alone, so each keeps the width
    // and height given in Group.
    column->SetChildControlSize(false, false);
    column->SetChildForceExpand(false, false);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The page starts as high as its window, and the fitter then sets its height from the rows.
    // Six active rows need 6 * 250 + 5 * 12 = 1560 units, more than the 960 visible, so the page
    // scrolls.
    page->AddComponent<engine::ContentSizeFitter>()->SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                           engine::ContentSizeFitter::FitMode::PreferredSize);
    // This has to come before the groups are built, because PackCell writes into the vector by
    // index and does not extend it.
    panel.textGemsCount.resize(UIStore::GemsCount.size());
    // Rows are appended in group order, so storeItems[i] is the row built from kGroups[i] as long
    // as the list was empty before.
    for (int i = 0; i < UIStore::kGroupCount; ++i) panel.storeItems.emplace_back(Group(panel, page, i));
    Ref<UIStore> owner(&panel);
    engine::Button* more = PanelTemplate::Button(body, "button_primary", "", {0, -kBody.y / 2 + 70}, {300, 90}, [owner] {
        if (UIStore* p = owner.Get()) p->OnButtonMoreTaped();
    });
    more->gameObject()->SetName("ButtonMore");
    PanelTemplate::CardText(ShopParts::Caption(more->gameObject(), "", {0, 0}, {280, 70}, Text::kButtonSize), kMoreOffersText);
    panel.buttonMore = Ref<GameObject>(more->gameObject());
}

} // namespace

void GemStoreTemplate::Register() { PanelTemplate::Register<UIStore>(UIPanelType::UIStore1, Build); }
