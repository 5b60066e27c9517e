/*
 * Builds the object tree of the coin shop panel in code and gives the panel references to the
 * texts and sections it works with later. Register hands Build to the panel template registry;
 * Build makes the body and one scroll page, and the section builders then fill that page from top
 * to bottom. Each section sits at a fixed distance from the page's top edge, so making one taller
 * means moving those below it. A text's place in a panel array and the number its button sends to
 * the handler come from the same slot index.
 */
#include "game/shop/CoinShopTemplate.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/liveops/DailyRewardTemplates.h"
#include "game/mall/management/ChestPicture.h"
#include "game/mall/simulation/CashIcon.h"
#include "game/shop/CoinShopPrices.h"
#include "game/shop/DeliveryWidgetTemplate.h"
#include "game/shop/ShopParts.h"
#include "game/shop/UIShopCoins.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kBody{680, 1180};
// The content height is 2080 units of fixed sections plus one gift row. Build places the gift row
// from the same 2080, so the two numbers have to change together.
constexpr float kPageWidth = 640, kPageHeight = 1010, kContentHeight = 2080 + DailyRewardTemplates::kGiftRowHeight;
constexpr int kTitleText = 339, kOffersText = 201, kChestsText = 283, kIncomeOffer = 101, kIdleOffer = 106;
// Each of these is the first id of a run: one-gear titles are 117 to 119, ten-gear titles 203 to
// 205, and chest names 284 to 287, picked by adding the type or the chest index.
constexpr int kGearTitles = 117, kTenGearTitles = 203, kChestNames = 284;
constexpr int kCoinPacks = 6;
constexpr int kSuperOfferText = 102;

using Handler = void (UIShopCoins::*)(int);

// The gear colours of the three research types.
constexpr std::array<engine::PaletteRole, 3> kGearTints{engine::PaletteRole::Cash, engine::PaletteRole::BlueGem,
                                                        engine::PaletteRole::Warning};

// Positions on the page, measured down from its top edge (the page's pivot).
float Down(float fromTop) { return -fromTop; }

// Turns a panel method and its argument into a button callback. The callback holds a Ref instead
// of the raw pointer and asks it again on every tap, so a tap whose Ref yields null does nothing.
std::function<void()> Tap(UIShopCoins& panel, Handler handler, int arg) {
    Ref<UIShopCoins> owner(&panel);
    return [owner, handler, arg] {
        if (UIShopCoins* p = owner.Get()) (p->*handler)(arg);
    };
}

std::function<void()> Tap(UIShopCoins& panel, void (UIShopCoins::*handler)()) {
    Ref<UIShopCoins> owner(&panel);
    return [owner, handler] {
        if (UIShopCoins* p = owner.Get()) (p->*handler)();
    };
}

// Puts a section title in the middle of the page, fromTop units below its upper edge. The object's
// name is built from the text id, so ids have to differ for the names to differ.
void Header(GameObject* page, int textId, float fromTop) {
    ShopParts::Caption(page, MultiLanguage::GetLanguageStringById(textId), {0, Down(fromTop)}, {560, 56}, Text::kTitleSize)
        ->gameObject()
        ->SetName("Header" + std::to_string(textId));
}

void BuildCoinPacks(UIShopCoins& panel, GameObject* page) {
    Header(page, kTitleText, 40);
    for (int i = 0; i < kCoinPacks; ++i) {
        // Three packs to a row: i % 3 gives the column and i / 3 the row. Pack 4 is in column 1
        // and row 1, so it lands at x = 0 and 180 + 215 = 395 units down.
        const Vec2 pos{(static_cast<float>(i % 3) - 1) * 210, Down(180 + static_cast<float>(i / 3) * 215)};
        GameObject* cell = ShopParts::Cell(page, "CoinPack" + std::to_string(i), pos, {196, 206});
        // The coin picture grows by 6 units with each pack, from 84 for the first to 114 for the
        // sixth.
        Ui::Sprite("icon_coin", cell, {0, 48}, {84 + 6.0f * static_cast<float>(i), 84 + 6.0f * static_cast<float>(i)}, "Icon")
            ->SetRaycastTarget(false);
        panel.textItemCoins[static_cast<size_t>(i)] = Ref<Text>(ShopParts::Caption(cell, "", {0, -22}, {180, 44}, Text::kBodySize));
        // The handler counts packs from 1, while the text array above counts from 0: the first
        // cell fills textItemCoins[0] and sends 1.
        ShopParts::BuyButton(cell, {0, -72}, {160, 56}, Tap(panel, &UIShopCoins::OnButtonBuyCoinsTaped, i + 1));
    }
}

// Both permanent offers share this cell and its x2 badge; they differ only in name, place, title
// and the panel method that the button calls.
GameObject* OfferCell(UIShopCoins& panel, GameObject* page, const std::string& name, Vec2 pos, int title,
                      void (UIShopCoins::*open)()) {
    GameObject* cell = ShopParts::Cell(page, name, pos, {300, 220});
    ShopParts::Line(cell, MultiLanguage::GetLanguageStringById(title), {0, 74}, {280, 44}, Text::kBodySize);
    Ui::Sprite("icon_boost", cell, {0, 10}, {80, 80}, "Icon")->SetRaycastTarget(false);
    ShopParts::Caption(cell, "x2", {0, 10}, {80, 50}, Text::kButtonSize);
    PanelTemplate::Button(cell, "button_primary", MultiLanguage::GetLanguageStringById(kSuperOfferText), {0, -70},
                          {220, 60}, Tap(panel, open))
        ->gameObject()
        ->SetName("ButtonOpen");
    return cell;
}

void BuildOffers(UIShopCoins& panel, GameObject* page) {
    Header(page, kOffersText, 535);
    // The offer cells are kept on the panel, while the cells returned for the two delivery widgets
    // below are not stored.
    panel.obj2xIncome = Ref<GameObject>(
        OfferCell(panel, page, "Income2x", {-160, Down(665)}, kIncomeOffer, &UIShopCoins::OnButtonIncomeOfferTaped));
    panel.obj2xIdle = Ref<GameObject>(
        OfferCell(panel, page, "Idle2x", {160, Down(665)}, kIdleOffer, &UIShopCoins::OnButtonIdeCashOfferTaped));
    // The second row lies 230 units under the first, which leaves 10 between cells that are 220
    // high.
    DeliveryWidgetTemplate::BuildDaily(page, {-160, Down(895)}, Tap(panel, &UIShopCoins::OnButtonDailyDeliveryTaped));
    DeliveryWidgetTemplate::BuildPremium(page, {160, Down(895)}, Tap(panel, &UIShopCoins::OnButtonPremiumDeliberyTaped));
}

// Builds one gear slot with a cash button and a coin button. Both send the slot, not the type,
// because the slot also tells one gear from ten.
void BuildGearSlot(UIShopCoins& panel, GameObject* section, int slot, Vec2 pos) {
    const auto i = static_cast<size_t>(slot);
    const int type = CoinShopPrices::TypeOf(slot);
    GameObject* cell = ShopParts::Cell(section, "Gear" + std::to_string(slot), pos, {200, 300});
    // Slot 4 has type 4 % 3 = 1 and is past the first three, so its title is 203 + 1 = 204; slot 1
    // has the same type but gets 117 + 1 = 118.
    const int title = (slot < CoinShopPrices::kTypes ? kGearTitles : kTenGearTitles) + type;
    ShopParts::Line(cell, MultiLanguage::GetLanguageStringById(title), {0, 122}, {190, 40}, Text::kSmallSize);
    engine::Image* gear = Ui::Sprite("icon_gear", cell, {-40, 64}, {64, 64}, "Icon");
    gear->SetRaycastTarget(false);
    // One gear sprite serves all three types, and only this tint tells them apart. kGearTints
    // therefore needs an entry for each type.
    gear->SetColor(engine::Palette::Of(kGearTints[static_cast<size_t>(type)]));
    panel.textSkillPointsPointCounts[i] = Ref<Text>(ShopParts::Caption(cell, "", {40, 64}, {90, 44}, Text::kBodySize));
    Ui::Sprite(CashIcon::GetCashSprite(type), cell, {-60, 14}, {36, 36}, "CashIcon")->SetRaycastTarget(false);
    panel.textSkillPointsCashCounts[i] = Ref<Text>(ShopParts::Line(cell, "", {20, 14}, {130, 36}, Text::kSmallSize));
    // PriceButton hands back its price text through this pointer, so the Ref for the panel can be
    // made only after the call. The coin button below and the chest buttons work the same way.
    Text* cash = nullptr;
    ShopParts::PriceButton(cell, "button_primary", CashIcon::GetCashSprite(type), {0, -50}, {180, 64},
                           Tap(panel, &UIShopCoins::OnButtonBuySkillPointsByCash, slot), &cash)
        ->gameObject()
        ->SetName("ButtonCash");
    panel.textSkillPointsCashes[i] = Ref<Text>(cash);
    Text* coins = nullptr;
    ShopParts::PriceButton(cell, "button_secondary", "icon_coin", {0, -120}, {180, 64},
                           Tap(panel, &UIShopCoins::OnButtonBuySkillPointsByCoin, slot), &coins)
        ->gameObject()
        ->SetName("ButtonCoin");
    panel.textSkillPointsCoins[i] = Ref<Text>(coins);
}

// Gathers the gear slots in a box of their own, so that the panel can reach the whole section
// through objSkillPoints. Positions inside are relative to that box and not to the page's top,
// which is why they don't go through Down.
void BuildGears(UIShopCoins& panel, GameObject* page) {
    GameObject* section = Ui::Box("SkillPoints", page, {0, Down(1370)}, {kPageWidth, 720});
    panel.objSkillPoints = Ref<GameObject>(section);
    ShopParts::Caption(section, MultiLanguage::GetLanguageStringById(kGearTitles), {0, 320}, {560, 56}, Text::kTitleSize);
    // Slots 0 to 2 form the upper row of single gears and slots 3 to 5 the lower row of tens, so
    // both sizes of a type share a column. Slot 5 lands at x = 210, y = -200.
    for (int slot = 0; slot < CoinShopPrices::kGearSlots; ++slot)
        BuildGearSlot(panel, section, slot, {(static_cast<float>(slot % 3) - 1) * 210, slot < 3 ? 120.0f : -200.0f});
}

void BuildChests(UIShopCoins& panel, GameObject* page) {
    Header(page, kChestsText, 1765);
    // Subtracting 1.5 centres the four cells: x is -234, -78, 78 and 234. The step of 156 leaves 8
    // units between cells 148 wide.
    for (int i = 0; i < CoinShopPrices::kChestSlots; ++i) {
        GameObject* cell = ShopParts::Cell(page, "Chest" + std::to_string(i),
                                           {(static_cast<float>(i) - 1.5f) * 156, Down(1915)}, {148, 230});
        // The picture takes the chest type, which starts at 1 here, whereas the handlers, the name
        // and the price text use the index from 0.
        ChestPicture::Apply(Ui::Sprite("icon_chest", cell, {0, 52}, {96, 96}, "Chest"), static_cast<ChestType>(i + 1));
        PanelTemplate::IconButton(cell, "icon_help", {50, 88}, {44, 44}, Tap(panel, &UIShopCoins::OnButtonChestInfoTaped, i))
            ->gameObject()
            ->SetName("ButtonInfo");
        ShopParts::Line(cell, MultiLanguage::GetLanguageStringById(kChestNames + i), {0, -16}, {140, 40}, Text::kSmallSize);
        Text* price = nullptr;
        ShopParts::PriceButton(cell, "button_primary", "icon_coin", {0, -76}, {136, 60},
                               Tap(panel, &UIShopCoins::OnButtonBuyChestTaped, i), &price)
            ->gameObject()
            ->SetName("ButtonBuy");
        panel.textChestItemCoins[static_cast<size_t>(i)] = Ref<Text>(price);
    }
}

void Build(UIShopCoins& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
    ShopParts::CloseButton(body, Tap(panel, &UIShopCoins::OnButtonCloseTapedUI));
    GameObject* page = ShopParts::ScrollPage(body, {0, -50}, {kPageWidth, kPageHeight}, kContentHeight);
    BuildCoinPacks(panel, page);
    BuildOffers(panel, page);
    BuildGears(panel, page);
    BuildChests(panel, page);
    // Half the row's height is added because the position is meant for the row's middle, which
    // keeps it within the extra band reserved in kContentHeight.
    DailyRewardTemplates::GiftRow(page, {0, Down(2080 + DailyRewardTemplates::kGiftRowHeight / 2)});
}

} // namespace

void CoinShopTemplate::Register() { PanelTemplate::Register<UIShopCoins>(UIPanelType::UIShopCoins, Build); }
