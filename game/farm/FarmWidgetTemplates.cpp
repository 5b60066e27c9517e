/*
 * Builds the farm's counter and button plates out of UI objects and registers the flying sickle as
 * a resource template. Plate makes the common body, hidden; the builders then add a component, set
 * its refs and attach the tap handler where there is one. Plates are activated last, because a
 * widget such as FarmToolItem fills its text in OnEnable and would find no text if it were enabled
 * earlier. Screens get back the row or holder, not the plates inside.
 */
#include "game/farm/FarmWidgetTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AutoDestroy.h"
#include "game/farm/FarmOfferPanels.h"
#include "game/farm/ItemBlueGems.h"
#include "game/farm/ItemSeed.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/PickItem.h"
#include "game/farm/SeedCount.h"
#include "game/farm/SeedText.h"
#include "game/farm/ShovelItem.h"
#include "game/farm/SickleItem.h"
#include "game/farm/UpgradeTimes.h"

using namespace engine;

namespace {

// Goes into both the plates' spacing and the row widths in Tools and Counters, which keeps the two
// matched.
constexpr float kGap = 14;
// The spin, the climb and the lifetime of the flying sickle are all taken from this, so that they
// end together.
constexpr float kSickleFlight = 1.2f;

struct Widget {
    GameObject* root;
    Image* icon;
    Text* label;
};

// A rounded plate with an icon on the left and a number on the right; tappable when asked.
Widget Plate(GameObject* row, const std::string& name, const char* icon, int slot, int slots) {
    const float step = FarmWidgetTemplates::kWidgetSize.x + kGap;
    // Centres the row on 0. The step is 170 + 14 = 184, so three slots lie at -184, 0 and 184,
    // four at -276, -92, 92 and 276, and a single one at 0.
    const float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) / 2) * step;
    GameObject* root = UiBuilder::Sliced("panel_inset", row, {x, 0}, FarmWidgetTemplates::kWidgetSize, name)->gameObject();
    root->SetActive(false); // wired before it shows
    Image* img = UiBuilder::Sprite(icon, root, {-48, 0}, {72, 72}, "Icon");
    img->SetRaycastTarget(false);
    Text* label = UiBuilder::Outlined(UiBuilder::Label(root, "0", {30, 0}, {100, 60}, Text::kBodySize, PaletteRole::TextOnButton));
    label->SetRaycastTarget(false);
    return {root, img, label};
}

template <class T>
void OnTap(GameObject* go, T* target, void (T::*handler)()) {
    go->AddComponent<Button>()->onClick.Add(target, [target, handler] { (target->*handler)(); });
}

// Comes back still hidden, as does StepsPlate: the caller activates the plate when it is ready to
// show.
Widget SeedPlate(GameObject* row, int slot, int slots) {
    Widget seeds = Plate(row, "SeedCount", "farm_seed", slot, slots);
    auto* seedCount = seeds.root->AddComponent<SeedCount>();
    seedCount->textCount = Ref<Text>(seeds.label);
    seedCount->imageSeed = Ref<Image>(seeds.icon);
    return seeds;
}

Widget StepsPlate(GameObject* row, int slot, int slots) {
    Widget steps = Plate(row, "UpgradeTimes", "icon_star", slot, slots);
    auto* upgrade = steps.root->AddComponent<UpgradeTimes>();
    upgrade->textSteps = Ref<Text>(steps.label);
    OnTap(steps.root, upgrade, &UpgradeTimes::OnButtonTaped);
    return steps;
}

// A lone plate centred on `at`, shown once wired.
GameObject* Single(GameObject* parent, Vec2 at, Widget (*make)(GameObject*, int, int)) {
    GameObject* holder = UiBuilder::Box("Holder", parent, at, FarmWidgetTemplates::kWidgetSize);
    // Slot 0 of 1 puts the plate at 0 in the holder, so `at` alone decides where it appears.
    GameObject* plate = make(holder, 0, 1).root;
    plate->SetActive(true);
    return holder;
}

GameObject* FlyingSickle(GameObject* parent) {
    Image* img = UiBuilder::Sprite("farm_sickle", parent, {0, 0}, {72, 72}, SickleItem::kSickleTemplate);
    img->SetRaycastTarget(false);
    GameObject* go = img->gameObject();
    // Three turns of 0.4 s fill the 1.2 s flight, so the divisor and the loop count have to change
    // together. A full turn ends at the angle it starts from, so it needs a rotate mode that does
    // not take the shortest way.
    Tweens::DOLocalRotate(go->transform(), 360, kSickleFlight / 3, RotateMode::FastBeyond360).SetLoops(3);
    Tweens::DOLocalMoveY(go->transform(), 240, kSickleFlight);
    go->AddComponent<AutoDestroy>()->deleyDestroyTime = kSickleFlight;
    return go;
}

} // namespace

// The image is made inactive before the guide component is added, and it takes no taps, so that it
// does not block the button it points at.
OnlyOneGuide* FarmWidgetTemplates::Arrow(GameObject* parent) {
    Image* hand = UiBuilder::Sprite("guide_hand", parent, {10, 70}, {72, 72}, "ArrowTip");
    hand->SetRaycastTarget(false);
    hand->gameObject()->SetActive(false);
    return hand->gameObject()->AddComponent<OnlyOneGuide>();
}

void FarmWidgetTemplates::Register() {
    // The check lets Register run again without registering the name twice.
    if (!Resources::Has(SickleItem::kSickleTemplate)) Resources::Register(SickleItem::kSickleTemplate, FlyingSickle);
    FarmOfferPanels::Register();
}

GameObject* FarmWidgetTemplates::Tools(GameObject* parent, Vec2 at) {
    GameObject* row = UiBuilder::Box("FarmTools", parent, at, {3 * kWidgetSize.x + 2 * kGap, kWidgetSize.y});

    Widget pick = Plate(row, "PickItem", "farm_pick", 0, 3);
    // The pick plate is only a counter and gets no tap handler, unlike its two neighbours.
    pick.root->AddComponent<PickItem>()->textCount = Ref<Text>(pick.label);

    Widget shovel = Plate(row, "ShovelItem", "farm_shovel", 1, 3);
    auto* shovelItem = shovel.root->AddComponent<ShovelItem>();
    shovelItem->textCount = Ref<Text>(shovel.label);
    Image* check = UiBuilder::Sprite("garden_check", shovel.root, {-70, 30}, {40, 40}, "ImageCheck");
    check->SetRaycastTarget(false);
    shovelItem->imageCheck = Ref<Image>(check);
    shovelItem->objArrowTip = Ref<OnlyOneGuide>(Arrow(shovel.root));
    OnTap(shovel.root, shovelItem, &ShovelItem::OnButtonTaped);

    // The harvest path's points are children of the row and not of this plate, so their x of -160,
    // 0 and 160 counts from the row's centre.
    Widget sickle = Plate(row, "SickleItem", "farm_sickle", 2, 3);
    auto* sickleItem = sickle.root->AddComponent<SickleItem>();
    sickleItem->textCount = Ref<Text>(sickle.label);
    sickleItem->objArrowTip = Ref<OnlyOneGuide>(Arrow(sickle.root));
    // The harvest runs up over the field above the buttons.
    for (int i = 0; i < 3; ++i)
        sickleItem->harvetPath.push_back(UiBuilder::Box("HarvestPath" + std::to_string(i + 1), row,
                                                        {static_cast<float>(i - 1) * 160, 200}, {20, 20})->ref());
    OnTap(sickle.root, sickleItem, &SickleItem::OnButtonTaped);

    // Activated only now, with the refs, the harvest path and the tap handlers in place.
    for (GameObject* go : {pick.root, shovel.root, sickle.root}) go->SetActive(true);
    return row;
}

GameObject* FarmWidgetTemplates::Counters(GameObject* parent, Vec2 at) {
    GameObject* row = UiBuilder::Box("FarmCounters", parent, at, {4 * kWidgetSize.x + 3 * kGap, kWidgetSize.y});

    Widget seeds = SeedPlate(row, 0, 4);

    // Shares the seed icon with the first plate but carries a component of its own; neither of the
    // two gets a tap handler.
    Widget landing = Plate(row, "ItemSeed", "farm_seed", 1, 4);
    auto* itemSeed = landing.root->AddComponent<ItemSeed>();
    itemSeed->textCount = Ref<Text>(landing.label);
    itemSeed->imageSeed = Ref<Image>(landing.icon);

    Widget gems = Plate(row, "ItemBlueGems", "icon_gem_blue", 2, 4);
    auto* blueGems = gems.root->AddComponent<ItemBlueGems>();
    blueGems->text = Ref<Text>(gems.label);
    OnTap(gems.root, blueGems, &ItemBlueGems::OnButtonTaped);

    Widget steps = StepsPlate(row, 3, 4);

    // The plain seed text rides under the counters, the way a panel's line of seeds would.
    Text* line = UiBuilder::Outlined(UiBuilder::Label(row, "", {0, -80}, {300, 50}, Text::kBodySize, PaletteRole::TextOnButton));
    line->gameObject()->SetActive(false);
    // The component sits on the very text it fills, so the text is hidden first and shown with the
    // plates once the ref is set.
    line->gameObject()->AddComponent<SeedText>()->textCount = Ref<Text>(line);

    for (GameObject* go : {seeds.root, landing.root, gems.root, steps.root, line->gameObject()}) go->SetActive(true);
    return row;
}

GameObject* FarmWidgetTemplates::SeedCounter(GameObject* parent, Vec2 at) { return Single(parent, at, SeedPlate); }

GameObject* FarmWidgetTemplates::StepsToggle(GameObject* parent, Vec2 at) { return Single(parent, at, StepsPlate); }
