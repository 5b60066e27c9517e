/*
 * Builds one store floor in code and wires it to its StoreController. Build creates the room, adds
 * the controller, then lets helpers make the clerks, the manager corner and the upgrade area, each
 * storing references to its views in the controller's fields. Taps come back through lambdas that
 * call the controller, a clerk or a clerk's gift. Several views start hidden, and some share a
 * position so that one can take another's place. Register ties Build to the template's path.
 */
#include "game/mall/simulation/StoreTemplate.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/ClerkGift.h"
#include "game/mall/simulation/ClerkManager.h"
#include "game/mall/simulation/DiscoBoost.h"
#include "game/mall/simulation/MallViews.h"
#include "game/mall/simulation/StoreController.h"

using namespace engine;

namespace {

// Names are joined from the set number and, for walking, a suffix from ClerkManager's own list:
// set 1 gives working_1, cash_ready_1 and one walking_to_counter_1 name per suffix. A new suffix
// there is defined here without further change.
void DefineClerkAnimations(SkeletonAnimation* skeleton) {
    for (int n = 1; n <= StoreTemplate::kWorkerSets; ++n) {
        const std::string set = std::to_string(n);
        skeleton->DefineAnimation("working_" + set, 4.0f);
        skeleton->DefineAnimation("cash_ready_" + set, 1.0f);
        for (const char* suffix : ClerkManager::cashSuffix)
            skeleton->DefineAnimation("walking_to_counter_" + set + suffix, 4.0f);
    }
}

// Makes clerk i with its cash bubble and gift button, and returns it inactive. Places run left to
// right 42 apart: clerk 0 stands at x -180, clerk 5 at 30. The index must match the clerk's slot
// in clerkManagers, which the loop in Build ensures by using the same i for both.
ClerkManager* BuildClerk(StoreController* store, GameObject* root, int i) {
    SkeletonAnimation* skeleton = MallViews::Figure(root, "Clerk" + std::to_string(i), "mall_clerk",
                                                    {-180.0f + 42.0f * static_cast<float>(i), -40}, {44, 100}, {});
    DefineClerkAnimations(skeleton);
    GameObject* go = skeleton->gameObject();
    auto* clerk = go->AddComponent<ClerkManager>();
    clerk->index = i;
    clerk->skeletonAnimation = Ref<SkeletonAnimation>(skeleton);
    // The lambda holds a bare clerk pointer, which suits a button built under the clerk's own
    // object; the gift button below follows the same pattern.
    Button* bubble =
        MallViews::Button(go, "icon_cash", "cash", {0, 88}, {64, 64}, clerk, [clerk] { clerk->onCollectTaped(); });
    bubble->gameObject()->SetActive(false);
    clerk->cash = bubble->gameObject()->ref();

    auto* gift = go->AddComponent<ClerkGift>();
    Button* giftButton =
        MallViews::Button(go, "mall_gift_0", "gift", {0, 160}, {56, 56}, gift, [gift] { gift->OnButtonGiftTaped(); });
    gift->objButtonGift = giftButton->gameObject()->ref();
    gift->imageGift = Ref<Image>(giftButton->GetComponent<Image>());
    gift->storeController = Ref<StoreController>(store);
    clerk->clerkGift = Ref<ClerkGift>(gift);
    // Switched off last, once the bubble, the gift and their references are in place.
    go->SetActive(false);
    return clerk;
}

// Gives one clerk a work bar, a roll bar and a guide hand. They are built under the floor's root,
// not under the clerk, so the clerk's own inactive state doesn't hide them and each is switched
// off here separately.
void BuildClerkZeroExtras(ClerkManager* clerk, GameObject* root) {
    Slider* bar = MallViews::Bar(root, "WorkBar", {-60, 120}, {260, 22});
    clerk->slider = Ref<Slider>(bar);
    // Same position and size as the work bar, so the two overlap exactly.
    GameObject* roll = UiBuilder::Sprite("bar_fill_gold", root, {-60, 120}, {260, 22}, "RollSlider")->gameObject();
    roll->SetActive(false);
    clerk->rollSlider = roll->ref();
    GameObject* hand = UiBuilder::Sprite("guide_hand", root, {-140, 20}, {72, 72}, "guide")->gameObject();
    hand->SetActive(false);
    clerk->guide = hand->ref();
    bar->gameObject()->SetActive(false);
}

// Fills the controller's managerSlot. The figure and the empty slot share the corner's centre and
// both lead to OnButtonManagerTaped, so a tap there does the same whichever is showing. The figure
// starts hidden and the slot visible.
void BuildManagerCorner(StoreController* store, GameObject* root) {
    GameObject* corner = MallViews::Node("Manager", root, {-235, -30}, {90, 200});
    GameObject* figure = MallViews::Node("sgManager", corner, {0, 0}, {80, 150});
    figure->SetActive(false);
    store->managerSlot.figure = figure->ref();
    store->managerSlot.onFigureTapped = [store] { store->OnButtonManagerTaped(); };
    Button* slot = MallViews::Button(corner, "mall_slot", "ManagerSlot", {0, 0}, {88, 88}, store,
                                     [store] { store->OnButtonManagerTaped(); });
    store->managerSlot.emptySlot = slot->gameObject()->ref();
    Button* boost = MallViews::Button(corner, "mall_boost_0", "Boost", {0, 110}, {88, 88}, store,
                                      [store] { store->OnButtonBoostTaped(); });
    boost->gameObject()->SetActive(false);
    store->managerSlot.boostButton = boost->gameObject()->ref();
    store->managerSlot.imageBoost = Ref<Image>(boost->GetComponent<Image>());
    // Centred on the boost button, which also starts hidden, so the time text takes the button's
    // spot.
    Text* time = MallViews::Label(corner, "", {0, 110}, {120, 40}, Text::kSmallSize);
    time->gameObject()->SetActive(false);
    store->managerSlot.timeText = Ref<Text>(time);
}

// The enabled and the disabled button share one layout: label, cash price, gem price.
GameObject* BuildUpgradeButton(StoreController* store, GameObject* area, const char* sprite, const char* name, size_t i,
                               std::function<void()> onClick) {
    // The index i picks the entry in three two-element arrays, so it must be 0 or 1: 0 for the
    // enabled button, 1 for the grey one. Text refreshed for one button doesn't reach the other.
    Button* b = MallViews::Button(area, sprite, name, {0, 0}, {170, 120}, store, std::move(onClick));
    GameObject* go = b->gameObject();
    store->textUpgrades[i] = Ref<Text>(MallViews::Label(go, "", {0, 36}, {160, 36}, Text::kSmallSize));
    // The icons lie on top of the button, so they give up raycasts to let taps through to it.
    UiBuilder::Sprite("icon_cash", go, {-62, 0}, {30, 30})->SetRaycastTarget(false);
    store->textCashNeeds[i] = Ref<Text>(MallViews::Label(go, "", {16, 0}, {124, 34}, Text::kSmallSize));
    UiBuilder::Sprite("icon_gem_blue", go, {-62, -36}, {28, 28})->SetRaycastTarget(false);
    store->textBlueGemsNeeds[i] = Ref<Text>(MallViews::Label(go, "", {16, -36}, {124, 32}, Text::kSmallSize));
    return go;
}

// Both upgrade buttons are built at the same point of the area; the grey one starts hidden, and
// showing one should go with hiding the other. The Details button above them calls
// OnButtonUpgradeTaped, a separate handler from the quick upgrade.
void BuildUpgradeArea(StoreController* store, GameObject* root) {
    GameObject* area = MallViews::Node("LevelUp", root, {195, 10}, {170, 260});
    store->goLevelUp = area->ref();
    store->objUpgradeButton = BuildUpgradeButton(store, area, "button_primary", "Upgrade", 0,
                                                 [store] { store->OnButtonUpgradeRightNowTaped(); })->ref();
    store->objUpgradeButtonGray = BuildUpgradeButton(store, area, "button_disabled", "UpgradeGray", 1,
                                                     [store] { store->OnButtonUnableUpgradeTaped(); })->ref();
    store->objUpgradeButtonGray->SetActive(false);
    SkeletonAnimation* arrow = MallViews::Figure(area, "Arrow", "mall_arrow", {70, 80}, {48, 60},
                                                 {"up_arrow_1", "up_arrow_2", "up_arrow_3"});
    arrow->gameObject()->SetActive(false);
    store->skeletonGraphicArrow = Ref<SkeletonAnimation>(arrow);
    store->sliderLevel = Ref<Slider>(MallViews::Bar(area, "Milestone", {0, -80}, {170, 18}));
    Button* panel = MallViews::Button(area, "button_secondary", "Details", {0, 110}, {170, 44}, store,
                                      [store] { store->OnButtonUpgradeTaped(); });
    // The floor text doubles as the Details button's caption, so it is parented to that button.
    store->textFloor = Ref<Text>(MallViews::Label(panel->gameObject(), "", {0, 0}, {160, 40}, Text::kSmallSize));
}

} // namespace

// The controller is added before the other views because the helpers write into its fields.
// Returns the room object, which carries the controller and is the root of everything built here.
GameObject* StoreTemplate::Build(GameObject* parent) {
    Image* room = UiBuilder::Sliced("Images/game/bg0/img_floor1", parent, {0, 0}, {560, 300}, "Store");
    // The background covers the whole 560 by 300 floor and must not catch taps itself.
    room->SetRaycastTarget(false);
    GameObject* root = room->gameObject();
    auto* store = root->AddComponent<StoreController>();

    GameObject* badge = UiBuilder::Sprite("icon_star", root, {-245, 118}, {56, 56}, "LevelBadge")->gameObject();
    store->levelText = Ref<Text>(MallViews::Label(badge, "1", {0, -2}, {52, 40}, Text::kSmallSize));
    GameObject* counter = UiBuilder::Sprite("mall_counter", root, {72, -90}, {80, 80}, "Counter")->gameObject();
    store->textCashLeft = Ref<Text>(MallViews::Label(counter, "0", {0, 60}, {130, 34}, Text::kSmallSize));
    store->textTotalOutput =
        Ref<Text>(MallViews::Label(root, "", {-40, 118}, {240, 36}, Text::kSmallSize));
    GameObject* disco = MallViews::Node("DiscoBoost", root, {-40, 80}, {200, 30});
    DiscoBoost::Build(disco, *store);
    store->goDiscoBoost = disco->ref();

    for (int i = 0; i < StoreController::kClerkPlaces; ++i)
        store->clerkManagers[static_cast<size_t>(i)] = Ref<ClerkManager>(BuildClerk(store, root, i));
    // Needs the loop above to have run, since it reads clerk 0 back from the controller. Only that
    // clerk gets these extras.
    BuildClerkZeroExtras(store->clerkManagers[0].Get(), root);
    BuildManagerCorner(store, root);
    BuildUpgradeArea(store, root);
    return root;
}

// Has to run before the template is requested by kPath, as this call supplies its builder.
void StoreTemplate::Register() { Resources::Register(kPath, Build); }
