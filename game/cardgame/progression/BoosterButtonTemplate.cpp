/*
 * Builds the child objects of a booster button and stores references to them in the BoosterButton.
 * The slot image carries the button, and the parts laid over it ignore taps so that these reach
 * it. Which parts show is decided later by BoosterButton::RefreshContent; here only the gem, the
 * tick and the mask start hidden.
 */
#include "game/cardgame/progression/BoosterButtonTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/progression/BoosterButton.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::UiBuilder;
using engine::Vec2;

namespace {

engine::Text* Small(GameObject* parent, Vec2 pos, Vec2 size) {
    engine::Text* t = UiBuilder::Outlined(UiBuilder::Label(parent, "", pos, size, 24, PaletteRole::TextOnButton));
    t->SetBold(true);
    t->SetRaycastTarget(false);
    return t;
}

engine::Image* Deco(const char* sprite, GameObject* parent, Vec2 pos, Vec2 size, const char* name) {
    engine::Image* img = UiBuilder::Sprite(sprite, parent, pos, size, name);
    img->SetRaycastTarget(false);
    return img;
}

} // namespace

// The table is indexed by the booster type's number, so its order must follow BoosterType: 5 gives
// the undo icon. The bound of 7 has to change with the table, and a number outside it yields an
// empty name.
const char* BoosterButtonTemplate::Icon(int boosterType) {
    static const char* const kIcons[] = {"icon_booster_turnover", "icon_booster_add3", "icon_booster_joker",
                                         "icon_booster_wild",     "icon_booster_fireworks", "icon_booster_undo",
                                         "icon_booster_add5"};
    return boosterType >= 0 && boosterType < 7 ? kIcons[boosterType] : "";
}

// The item's type must be set before this call, as the icon is picked from it here.
void BoosterButtonTemplate::AddParts(GameObject* root, BoosterButton& item, Vec2 size) {
    engine::Image* slot = UiBuilder::Sprite("booster_slot", root, {0, 0}, size, "Slot");
    auto* button = slot->gameObject()->AddComponent<engine::Button>();
    engine::Image* icon = Deco(Icon(static_cast<int>(item.type)), root, {0, 4}, size * 0.73f, "Icon");
    item.buttonBooster = Ref<engine::Button>(button);
    item.booterItemsImage = Ref<engine::Image>(icon);

    // On a slot 100 wide, edge is 35: the 48-wide badge spans 11 to 59 and overhangs the slot's
    // side at 50 by 9. The tick mirrors it on the left.
    const float edge = size.x * 0.35f;
    GameObject* have = UiBuilder::Box("HaveBooster", root, {edge, edge}, {48, 48});
    Deco("icon_booster_badge", have, {0, 0}, {48, 48}, "Badge");
    item.textHaveCount = Ref<engine::Text>(Small(have, {0, 0}, {60, 34}));
    item.haveBooster = have->ref();

    GameObject* none = UiBuilder::Box("NoBooster", root, {0, -size.y * 0.42f}, {100, 34});
    UiBuilder::Sliced("panel_inset", none, {0, 0}, {100, 34}, "Tag")->SetRaycastTarget(false);
    // Coin and gem share one spot, and a refresh of the price look shows just one of them.
    item.objNoCoins = Deco("icon_coin", none, {-32, 0}, {30, 30}, "Coin")->gameObject()->ref();
    GameObject* gem = Deco("icon_gem", none, {-32, 0}, {30, 30}, "Gem")->gameObject();
    gem->SetActive(false);
    item.objNoGems = gem->ref();
    engine::Text* price = UiBuilder::Label(none, "", {12, 0}, {70, 30}, 24, PaletteRole::TextOnPanel);
    price->SetBold(true);
    price->SetRaycastTarget(false);
    item.textNoPrice = Ref<engine::Text>(price);
    item.noBoooster = none->ref();

    // Takes the price tag's place, which works because the two never show together.
    GameObject* unlimited = UiBuilder::Box("Unlimited", root, {0, -size.y * 0.42f}, {110, 34});
    Deco("icon_clock", unlimited, {-40, 0}, {30, 30}, "Clock");
    item.textUnlimitedTime = Ref<engine::Text>(Small(unlimited, {14, 0}, {84, 30}));
    item.objUnlimited = unlimited->ref();

    GameObject* tick = Deco("icon_check", root, {-edge, edge}, {46, 46}, "Check")->gameObject();
    tick->SetActive(false);
    item.objHaveCheck = tick->ref();

    // Covers the whole slot but lets taps through, so a masked button still gets them.
    engine::Image* mask = Deco("", root, {0, 0}, size, "UIMask");
    mask->SetColor(engine::Color::Black(0.35f));
    mask->gameObject()->SetActive(false);
    item.objUIMask = mask->gameObject()->ref();
}
