/*
 * Builds the mall map from code and keeps its tiles up to date while the panel is in use. Register
 * supplies the template, which creates the tiles, the covers over the later rows and the bottom
 * buttons, and stores references to them in the menu. OnEnter refreshes at once and then on a
 * repeating timer; each refresh settles the building data before it reads statuses. Tile taps
 * carry a flat map index, which is split into cash type and building wherever the game data needs
 * the pair. The refresh finds tile parts by child name, so the names in the builder and in
 * RefreshTile must agree.
 */
#include "game/mall/simulation/UIMenu.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/CashIcon.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/IceLock.h"
#include "game/mall/simulation/MallReload.h"
#include "game/mall/simulation/MallTip.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kPlain{1, 1, 1, 1};
constexpr int kCostText = 86, kEnterText = 52, kUnlockText = 53;
constexpr int kMapTitleText = 327;  // of the card-side table
constexpr engine::Vec2 kBodySize{700, 1180};
constexpr engine::Vec2 kTileSize{124, 220};

// A missing child is skipped silently, so a misspelt path shows up only as a part that never
// changes.
void Show(GameObject* tile, const char* child, bool shown) {
    if (GameObject* part = tile->FindChild(child)) part->SetActive(shown);
}

// Null when either the child or its Text is missing; the caller has to test the result.
Text* TextOf(GameObject* tile, const char* child) {
    GameObject* part = tile->FindChild(child);
    return part ? part->GetComponent<Text>() : nullptr;
}

// Joins cash type and building into the flat tile index. With five buildings to a cash type, type
// 1 and building 2 give index 7.
bool IsCurrent(int index) {
    const DataManager& data = DataManager::Instance();
    return index == data.GetCurrentCashType() * DuildingDataManager::kBuildings + data.GetCurrentBuilding();
}

} // namespace

void UIMenu::InitPageIndex() { engine::Prefs::Get().SetInt(kPageKey, 1); }

void UIMenu::OnEnter() {
    UIBasePanel::OnEnter();
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    // Drops a timer left from an earlier opening, so that entering the panel again does not stack
    // a second one. Both calls go by the name registered above.
    CancelInvoke("RefreshContent");
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void UIMenu::RefreshContent() {
    // Runs before the statuses below are read, so the button and the tiles all show the settled
    // state.
    DuildingDataManager::Settle(normalSelect);
    if (GameObject* collect = objCollect.Get()) {
        // The status is compared as a number, so this test depends on the order of the
        // BuildingStatus enumerators.
        collect->SetActive(static_cast<int>(DuildingDataManager::GetDuildingStatus(0, 1, 0)) >= 3);
    }
    for (int i = 0; i < kTiles; ++i) RefreshTile(i);
}

void UIMenu::RefreshTile(int index) {
    GameObject* tile = normalBuidingItems[static_cast<size_t>(index)].Get();
    if (!tile) return;
    // Splits the flat index again: with five buildings to a cash type, index 7 is t 1 and b 2.
    const int t = index / DuildingDataManager::kBuildings, b = index % DuildingDataManager::kBuildings;
    const BuildingStatus status = DuildingDataManager::StatusOf(index);
    const BigNum price = DuildingDataManager::GetDuildingOpenCash(t, b, 0);
    const float away = TimeManager::GetLeftBuidingDeltaTime(t, b);
    // Idle cash is worked out only above kEarningsAfter: an away value of 1.5 or exactly 2 shows
    // "0", while 2.5 asks for the real amount.
    const std::string earnings = away > kEarningsAfter ? WareHouseBoosters::GetIdleCashByTime(away, t, b).GetStringForShow() : "0";
    const bool owned = status == BuildingStatus::can_enter || status == BuildingStatus::enter;

    Show(tile, "ImageFrame", index == normalSelect);
    Show(tile, "Lock", status == BuildingStatus::locked);
    // The strip is hidden on a locked tile and on the owned mall the player is in now. Elsewhere
    // it carries the earnings of an owned mall or the price of one not yet owned.
    Show(tile, "ImageBottom", status != BuildingStatus::locked && !(owned && IsCurrent(index)));
    Show(tile, "ButtonEnter", status == BuildingStatus::enter);
    Show(tile, "ButtonUnlock", status == BuildingStatus::unlocked);
    Show(tile, "ImageBottom/Horizontal/TextCost", !owned);
    Text* cost = TextOf(tile, "ImageBottom/Horizontal/TextCost");
    Text* cash = TextOf(tile, "ImageBottom/Horizontal/TextCash");
    // The trailing underscore keeps the name apart from the C++ keyword short.
    const bool short_ = status == BuildingStatus::no_enough_cash;
    if (cost) cost->SetColor(short_ ? kRed : kPlain);
    if (cash) {
        cash->SetColor(short_ ? kRed : kPlain);
        cash->SetText(owned ? earnings : price.GetString());
    }
}

// The selection is stored before the refresh, so the frame moves with the tap instead of waiting
// for the timer. The tip goes by the status as it was before Select runs.
void UIMenu::OnButtonBuildingTaped(int index) {
    UISound::ButtonTaped();
    normalSelect = index;
    if (DuildingDataManager::StatusOf(index) == BuildingStatus::no_enough_cash) MallTip::Show(kNotEnoughCashText);
    DuildingDataManager::Select(index);
    RefreshContent();
}

void UIMenu::OnButtonUnlockTaped(int index) {
    UISound::ButtonTaped();
    // A successful purchase leads straight into the new mall; a failed one changes nothing on this
    // panel here.
    if (DuildingDataManager::Unlock(index)) OnButtonEnterTaped(index);
}

void UIMenu::OnButtonEnterTaped(int index) {
    // The player is already in this mall, so closing the map is enough and no reload is needed.
    if (IsCurrent(index)) {
        OnCloseButtonTaped();
        return;
    }
    if (!DuildingDataManager::CanEnter(index)) return;
    DataManager& data = DataManager::Instance();
    // Building and cash type together name the mall, so both are written before the reload starts.
    data.SetCurrentBuilding(index % DuildingDataManager::kBuildings);
    data.SetCurrentCashType(index / DuildingDataManager::kBuildings);
    MallReload::Run();
}

void UIMenu::OnButtonPrestigeTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIPrestigeMenu);
}
void UIMenu::OnButtonCollectTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UICollectMenu);
}
void UIMenu::OnButtonExpeditionsTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIExpeditions);
}
void UIMenu::OnButtonResearchTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIResearch);
}
void UIMenu::OnButtonCollectiblesTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIChestResult);
}

// --- template ----------------------------------------------------------------------------------

namespace {

using Ui = engine::UiBuilder;
using Handler = void (UIMenu::*)(int);

// The object is renamed because TextOf finds it by name later. Best fit may shrink the text down
// to minSize, and raycasts are off so that a label does not take the tap meant for the button
// under it.
Text* SmallText(GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size, int minSize = 16) {
    Text* text = Ui::Outlined(Ui::Label(parent, "", pos, size, Text::kSmallSize, engine::PaletteRole::TextOnButton));
    text->gameObject()->SetName(name);
    text->SetBestFit(true, minSize);
    text->SetRaycastTarget(false);
    return text;
}

void TileButton(GameObject* tile, const char* name, const char* sprite, int textId, UIMenu& menu, int index, Handler h) {
    // The callback holds a Ref and tests it on each tap, so a tap that comes after the menu is
    // gone does nothing.
    engine::Ref<UIMenu> owner(&menu);
    engine::Button* button = PanelTemplate::Button(tile, sprite, MultiLanguage::GetLanguageStringById(textId),
                                                   {0, -kTileSize.y / 2 + 36}, {kTileSize.x, 64}, [owner, index, h] {
                                                       if (UIMenu* m = owner.Get()) (m->*h)(index);
                                                   });
    button->gameObject()->SetName(name);
}

// Creates the parts that RefreshTile switches on and off. The bottom strip and both buttons share
// one place, 74 below the tile's centre, and the status decides which of them are seen.
GameObject* BuildTile(GameObject* parent, UIMenu& menu, int index, engine::Vec2 pos) {
    const int t = index / DuildingDataManager::kBuildings, b = index % DuildingDataManager::kBuildings;
    GameObject* tile = Ui::Box("Building" + std::to_string(index), parent, pos, kTileSize);
    Ui::Sliced("panel_inset", tile, {0, 0}, kTileSize, "Back");
    engine::Image* picture = Ui::Sprite("map_tile_" + std::to_string(t) + "_" + std::to_string(b), tile, {0, 28}, {110, 140}, "Image");
    engine::Ref<UIMenu> owner(&menu);
    picture->gameObject()->AddComponent<engine::Button>()->onClick.Add(picture, [owner, index] {
        if (UIMenu* m = owner.Get()) m->OnButtonBuildingTaped(index);
    });
    // Long names take two lines at a smaller size rather than cut a word.
    SmallText(tile, "Name", {0, kTileSize.y / 2 - 20}, {kTileSize.x - 8, 36}, 12)
        ->SetText(MultiLanguage::GetLanguageStringById(47 + b));

    GameObject* bottom = Ui::Sliced("hud_pill", tile, {0, -kTileSize.y / 2 + 36}, {kTileSize.x, 60}, "ImageBottom")->gameObject();
    GameObject* row = Ui::Box("Horizontal", bottom, {0, 0}, {kTileSize.x, 60});
    Ui::Sprite(CashIcon::GetCashSprite(t), row, {-44, 10}, {30, 30}, "Icon");
    SmallText(row, "TextCost", {12, 12}, {80, 26})->SetText(MultiLanguage::GetLanguageStringById(kCostText));
    // Left empty here; RefreshTile writes the price or the earnings into it.
    SmallText(row, "TextCash", {0, -12}, {kTileSize.x - 12, 28});

    Ui::Sprite("icon_lock", tile, {0, 20}, {64, 64}, "Lock");
    TileButton(tile, "ButtonEnter", "button_primary", kEnterText, menu, index, &UIMenu::OnButtonEnterTaped);
    TileButton(tile, "ButtonUnlock", "button_warning", kUnlockText, menu, index, &UIMenu::OnButtonUnlockTaped);
    // At 134 x 230 the frame is 10 larger than the tile each way, which leaves a border of 5 on
    // every side.
    engine::Image* frame = Ui::Sliced("panel_inset", tile, {0, 0}, kTileSize + engine::Vec2{10, 10}, "ImageFrame");
    frame->SetColor(engine::Color{1.0f, 0.8f, 0.0f, 0.55f});
    frame->SetRaycastTarget(false);
    // Moves the frame behind the other parts of the tile, so that it reads as a border and does
    // not tint the picture.
    frame->gameObject()->SetAsFirstSibling();
    return tile;
}

// Lays one cover over a whole row of tiles and hands its lock, price and button to the IceLock
// that runs it. rowCashType must be at least 1, because the cash icon is taken from the type
// before it.
void BuildIsland(GameObject* parent, int rowCashType, float y) {
    GameObject* cover = Ui::Box("IceLock" + std::to_string(rowCashType), parent, {0, y}, {660, 250});
    Ui::Sliced("panel_inset", cover, {0, 0}, {660, 250}, "Back")->SetColor(engine::Color{0.75f, 0.9f, 1.0f, 0.92f});
    auto* lock = cover->AddComponent<IceLock>();
    lock->rowCashType = rowCashType;
    lock->tipsIndex = 100;
    GameObject* badge = Ui::Sprite("island_lock", cover, {-190, 10}, {120, 120}, "Lock")->gameObject();
    auto* skeleton = badge->AddComponent<engine::SkeletonAnimation>();
    for (const char* clip : {"lock", "ready", "unlock"}) skeleton->DefineAnimation(clip, 0.6f);
    lock->skeletonGraphicLock = engine::Ref<engine::SkeletonAnimation>(skeleton);
    Ui::Sprite(CashIcon::GetCashSprite(rowCashType - 1), cover, {-20, 40}, {56, 56}, "Cash");
    Text* price = Ui::Outlined(Ui::Label(cover, "", {90, 40}, {200, 60}, Text::kTitleSize, engine::PaletteRole::TextOnButton));
    lock->textLockOpenCash = engine::Ref<Text>(price);
    engine::Ref<IceLock> owner(lock);
    engine::Button* button = PanelTemplate::Button(cover, "button_warning", MultiLanguage::GetLanguageStringById(kUnlockText),
                                                   {60, -50}, {240, 88}, [owner] {
                                                       if (IceLock* l = owner.Get()) l->OnButtonUnlockIceTapde();
                                                   });
    lock->buttonLockUnlock = engine::Ref<GameObject>(button->gameObject());
}

void BuildButtons(GameObject* body, UIMenu& menu) {
    using Plain = void (UIMenu::*)();
    struct Entry { const char* name; const char* icon; int text; Plain handler; };
    const Entry entries[] = {{"ButtonPrestige", "icon_star", 54, &UIMenu::OnButtonPrestigeTaped},
                             {"ButtonCollect", "icon_cash", 46, &UIMenu::OnButtonCollectTaped},
                             {"ButtonExpeditions", "icon_clock", 247, &UIMenu::OnButtonExpeditionsTaped},
                             {"ButtonResearch", "icon_gear", 259, &UIMenu::OnButtonResearchTaped},
                             {"ButtonCollectibles", "icon_gem", 304, &UIMenu::OnButtonCollectiblesTaped}};
    engine::Ref<UIMenu> owner(&menu);
    // Five buttons in steps of 130 run from -260 to 260, which centres the row. Another entry
    // needs a new start value.
    float x = -2 * 130;
    for (const Entry& e : entries) {
        // The handler is copied into the callback because the entries table is local and no longer
        // exists when the button is tapped.
        engine::Button* button = PanelTemplate::Button(body, "button_secondary", "", {x, -kBodySize.y / 2 + 90}, {120, 110},
                                                       [owner, h = e.handler] {
                                                           if (UIMenu* m = owner.Get()) (m->*h)();
                                                       });
        button->gameObject()->SetName(e.name);
        Ui::Sprite(e.icon, button->gameObject(), {0, 14}, {56, 56}, "Icon")->SetRaycastTarget(false);
        SmallText(button->gameObject(), "Caption", {0, -36}, {116, 30})->SetText(MultiLanguage::GetLanguageStringById(e.text));
        // The string_view makes this a comparison of text rather than of pointers. The reference
        // kept here lets RefreshContent show or hide the button.
        if (std::string_view(e.name) == "ButtonCollect") menu.objCollect = engine::Ref<GameObject>(button->gameObject());
        x += 130;
    }
}

} // namespace

void UIMenu::Register() {
    PanelTemplate::Register<UIMenu>(UIPanelType::UIMenu, [](UIMenu& menu) {
        GameObject* body = PanelTemplate::Body(menu, "panel", kBodySize);
        PanelTemplate::CardText(PanelTemplate::Title(body), kMapTitleText);
        PanelTemplate::CloseButton(body, menu);
        // The rows lie 270 apart, at y 340, 70 and -200.
        const float rowTop = kBodySize.y / 2 - 250;
        for (int i = 0; i < kTiles; ++i) {
            const int row = i / DuildingDataManager::kBuildings, col = i % DuildingDataManager::kBuildings;
            // Column 2 is the centre, so five columns run from x -264 to 264.
            GameObject* tile = BuildTile(body, menu, i, {(static_cast<float>(col) - 2) * 132, rowTop - static_cast<float>(row) * 270});
            menu.normalBuidingItems[static_cast<size_t>(i)] = engine::Ref<GameObject>(tile);
        }
        // Row 0 gets no cover. The covers are added after the tiles so that they lie over them.
        for (int row = 1; row < 3; ++row) BuildIsland(body, row, rowTop - static_cast<float>(row) * 270);
        BuildButtons(body, menu);
    });
}
