/*
 * Builds the home view's level map: a masked scroll view with pages, level buttons, flag and
 * avatar, and around it the chest, inventory, power-ups and gift widgets. Build creates the
 * objects and fills the public handles of ScrollLevelMap, which later positions and numbers them.
 * What hangs under the content scrolls with the path, while what hangs under the viewport stays in
 * place. The viewport stays inactive until all handles are set, because ScrollLevelMap reads them
 * as soon as it is enabled.
 */
#include "game/cardgame/progression/ScrollLevelMapTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/MapPath.h"
#include "game/cardgame/progression/InventoryItem.h"
#include "game/cardgame/progression/LevelButtonItem.h"
#include "game/cardgame/progression/LevelStars.h"
#include "game/cardgame/progression/PowerUpsItem.h"
#include "game/cardgame/progression/ScrollLevelMap.h"
#include "game/liveops/ChestTemplates.h"
#include "game/liveops/WheelTemplates.h"

using namespace engine;

namespace {

// The map fills the view above the button bar and the Play button, so no level hides under them.
constexpr float kPlayBand = 170;
// Both edges are measured from the middle of the screen, so the viewport's height is their
// difference and its centre is half their sum.
constexpr float kBottom = -UICoordinates::kHeight / 2 + UICoordinates::kSafeMargin + 168 + kPlayBand;
constexpr float kTop = UICoordinates::kHeight / 2;
constexpr Vec2 kViewSize{UICoordinates::kWidth, kTop - kBottom};

// Makes a box that stands on its bottom edge, so a change of height extends it upwards and leaves
// the start of the path where it is.
GameObject* Bottomed(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* go = UiBuilder::Box(name, parent, pos, size);
    go->transform().SetPivot({0.5f, 0});
    return go;
}

void AddStars(GameObject* button) {
    GameObject* row = UiBuilder::Box("Stars", button, {0, 52}, {96, 32});
    for (int i = 0; i < LevelStars::kStars; ++i) {
        // Gives x of -30, 0 and 30; the middle star is raised by 6 to form a shallow arch.
        const float x = static_cast<float>(i - 1) * 30;
        Image* star = UiBuilder::Sprite("icon_star", row, {x, i == 1 ? 6.0f : 0.0f}, {32, 32},
                                        LevelStars::kStarName + std::to_string(i + 1));
        star->SetRaycastTarget(false);
    }
    // Added after the three numbered stars, so they already exist when the component starts.
    row->AddComponent<LevelStars>();
}

// Makes one level button with its number and stars. The number starts empty and the open sprite is
// a starting look, as the map assigns a level later through SetLevelNumber. The index only names
// the object and is not its level, which changes with the page.
LevelButtonItem* AddButton(GameObject* page, int index, Vec2 at) {
    Image* image = UiBuilder::Sprite("level_button_open", page, at, ScrollLevelMapTemplate::kButtonSize,
                                     "Level" + std::to_string(index + 1));
    GameObject* go = image->gameObject();
    auto* button = go->AddComponent<Button>();
    Text* number = UiBuilder::Outlined(UiBuilder::Label(go, "", {0, 2}, {90, 60}, Text::kButtonSize, PaletteRole::TextOnButton));
    number->gameObject()->SetName("textLevelNumber");
    number->SetOutline(LevelButtonItem::kOpenOutline, 3);
    // The number lies on the button's picture and would otherwise take the taps aimed at it.
    number->SetRaycastTarget(false);
    AddStars(go);
    go->SetActive(false); // wired before its first redraw
    auto* item = go->AddComponent<LevelButtonItem>();
    // The three entries are picked by state inside LevelButtonItem, so their order matters; the
    // first two use the same picture.
    item->unlockedSprites = {"level_button_open", "level_button_open", "level_button_won"};
    item->lockedSprites = {"level_button_locked"};
    item->buttonImage = Ref<Image>(image);
    item->button = Ref<Button>(button);
    item->textLevelNumber = Ref<Text>(number);
    item->levelStars = Ref<LevelStars>(go->FindChild("Stars")->GetComponent<LevelStars>());
    go->SetActive(true);
    return item;
}

// Creates the pages and hangs each one's buttons on it, spread along the drawn path. The running
// button number goes on from page to page, since ScrollLevelMap keeps all buttons in one array and
// numbers them by that index.
void AddPages(ScrollLevelMap& map, GameObject* content) {
    int button = 0;
    for (int p = 0; p < LevelMapPages::kPages; ++p) {
        Image* bg = UiBuilder::Sprite("map_page", content, {0, 0}, {MapPath::kPageWidth, MapPath::kPageHeight},
                                      "Page" + std::to_string(p));
        // With the pivot at the bottom, a page's y is its lower edge, which is what PlacePages
        // sets; the stops on the page are measured from the same point.
        bg->gameObject()->transform().SetPivot({0.5f, 0});
        bg->SetRaycastTarget(false);
        map.transformBackgrounds[p] = bg->gameObject()->ref();
        // The item counts are running totals, so a page's share is the difference from the one
        // before. Totals of, say, 10 and 25 would give the second page 15 buttons, starting at
        // index 10.
        const int first = p == 0 ? 0 : LevelMapPages::kItemCounts[p - 1];
        const int count = LevelMapPages::kItemCounts[p] - first;
        for (int k = 0; k < count; ++k, ++button)
            map.levelButtonItems[button] = Ref<LevelButtonItem>(AddButton(bg->gameObject(), button, MapPath::Stop(k, count)));
    }
}

// Makes a picture that never takes a tap, so it can lie on a button or on the map without blocking
// the press or the drag beneath it.
GameObject* Marker(const char* sprite, GameObject* parent, Vec2 at, Vec2 size, const char* name) {
    Image* img = UiBuilder::Sprite(sprite, parent, at, size, name);
    img->SetRaycastTarget(false);
    return img->gameObject();
}

// The inventory's button at the map's left edge, with its red dot.
void AddInventoryButton(GameObject* viewport, Vec2 at) {
    GameObject* holder = UiBuilder::Box("Inventory", viewport, at, {100, 100});
    auto* item = holder->AddComponent<InventoryItem>();
    Image* body = UiBuilder::Sliced("button_secondary", holder, {0, 0}, {100, 100}, "Button");
    Marker("icon_booster", body->gameObject(), {0, 0}, {76, 76}, "Icon");
    // The tap goes through a handle to the item, so nothing is called once the item is gone.
    body->gameObject()->AddComponent<Button>()->onClick.Add(body, [ref = Ref<InventoryItem>(item)] {
        if (InventoryItem* i = ref.Get()) i->OnButtonInventoryTaped();
    });
    // Centred 38 units out from the middle of a button 100 wide, so the dot reaches 4 units past
    // its top right corner.
    GameObject* dot = Marker("icon_booster_badge", body->gameObject(), {38, 38}, {32, 32}, "Tips");
    item->objTips = dot->ref();
    item->button = body->gameObject()->ref();
}

// The power-ups button at the map's right edge, with its count badge.
void AddPowerUpsButton(GameObject* viewport, Vec2 at) {
    GameObject* holder = UiBuilder::Box("PowerUps", viewport, at, {100, 100});
    holder->SetActive(false); // wired before its first refresh
    auto* item = holder->AddComponent<PowerUpsItem>();
    Image* body = UiBuilder::Sliced("button_primary", holder, {0, 0}, {100, 100}, "Button");
    Marker("icon_gift", body->gameObject(), {0, 0}, {76, 76}, "Icon");
    body->gameObject()->AddComponent<Button>()->onClick.Add(body, [ref = Ref<PowerUpsItem>(item)] {
        if (PowerUpsItem* i = ref.Get()) i->OnButtonRowerUpsTaped();
    });
    GameObject* badge = Marker("icon_booster_badge", body->gameObject(), {38, 38}, {40, 40}, "Tip");
    Text* count = UiBuilder::Outlined(UiBuilder::Label(badge, "", {0, 0}, {40, 34}, Text::kSmallSize, PaletteRole::TextOnButton));
    count->SetRaycastTarget(false);
    // PowerUpsItem switches the badge and the button separately. The badge is a child of the
    // button, so hiding the button below the required level hides the count as well.
    item->tip = badge->ref();
    item->tipCount = Ref<Text>(count);
    item->button = body->gameObject()->ref();
    holder->SetActive(true);
}

} // namespace

// Registers the star and trail that FlyStars creates by name. Each is registered only if its name
// is still free, so building the map a second time does not register them again.
void ScrollLevelMapTemplate::RegisterEffects() {
    if (!Resources::Has(ScrollLevelMap::kStarTemplate))
        Resources::Register(ScrollLevelMap::kStarTemplate, [](GameObject* parent) {
            return Marker("icon_star", parent, {0, 0}, {90, 90}, ScrollLevelMap::kStarTemplate);
        });
    if (!Resources::Has(ScrollLevelMap::kTrailTemplate))
        Resources::Register(ScrollLevelMap::kTrailTemplate,
                            [](GameObject* parent) { return Marker("star_glow", parent, {0, 0}, {130, 130}, "StarTrial"); });
}

ScrollLevelMap* ScrollLevelMapTemplate::Build(GameObject* view) {
    RegisterEffects();
    GameObject* viewport = UiBuilder::Box("ScrollLevelMap", view, {0, (kTop + kBottom) / 2}, kViewSize);
    viewport->SetActive(false); // wired before it first shows
    viewport->AddComponent<Image>()->SetColor(Color::Hex(0x63B85A));
    // The mask cuts off pages and buttons that scroll out of the viewport. It uses the image added
    // just before as its shape, and keeping that graphic visible makes it the green background
    // too.
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(true);
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Stands on the viewport's lower edge. The height given here is provisional, as OnEnable
    // replaces it with the length of the whole path.
    GameObject* content = Bottomed("Content", viewport, {0, -kViewSize.y / 2}, {MapPath::kPageWidth, kViewSize.y});
    scroll->SetContent(content);

    auto* map = viewport->AddComponent<ScrollLevelMap>();
    map->scrollRect = Ref<ScrollRect>(scroll);
    AddPages(*map, content);
    // Added after the pages so that it shows in front of them. Only its x of 130 is final:
    // OnEnable moves it up to its level and leaves x alone.
    map->transformMoveLevels = Marker("map_flag", content, {130, 0}, {96, 96}, "MoveLevels")->ref();
    // The avatar stands on the level's place and shows above its button, clear of the number.
    GameObject* avatar = UiBuilder::Box("Avatar", content, {0, 0}, {84, 84});
    Marker("icon_avatar", avatar, {0, 86}, {84, 84}, "Picture");
    map->transformAvatar = avatar->ref();
    const float half = kViewSize.y / 2;
    GameObject* chest = ChestTemplates::AddMapWidgets(viewport, {-290, half - 190});
    // The stars need somewhere to land, so a plain chest picture takes the same place if
    // AddMapWidgets returns none.
    map->transformStarEndPos = (chest ? chest : Marker("icon_chest", viewport, {-290, half - 190}, {100, 100}, "StarChest"))->ref();
    AddInventoryButton(viewport, {-290, half - 320});
    AddPowerUpsButton(viewport, {290, half - 250});
    WheelTemplates::FreeGift(viewport, {290, half - 580});
    // FlyStars reads only the x of the outer two marks and uses 0 for the middle star; the height
    // of the pause comes from its own shares, so moving the marks up or down has no effect.
    const float stayX[] = {-170, 0, 170};
    for (int i = 0; i < 3; ++i)
        map->transformstarStayPos[i] = UiBuilder::Box("StarStay" + std::to_string(i), viewport, {stayX[i], 0}, {10, 10})->ref();
    viewport->SetActive(true);
    return map;
}
