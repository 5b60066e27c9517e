/*
 * Builds the warehouse's object tree in code and hands its parts to a WarehouseController as
 * references. Build creates the controller first, because the button callbacks and the porters
 * need it, then adds the building, the buttons, the manager corner and the porters under one Body
 * node. Parts that depend on game state start inactive and wait for other code to show them.
 * Register ties Build to kPath, so it has to run before that path is asked for.
 */
#include "game/mall/simulation/WarehouseTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/CashToStatusBarController.h"
#include "game/mall/simulation/MallViews.h"
#include "game/mall/simulation/Porter.h"
#include "game/mall/simulation/StoreTemplate.h"
#include "game/mall/simulation/WarehouseController.h"

using namespace engine;

namespace {

// Defines the clips by name for each worker set: three without cash, and three carrying ones for
// each cash suffix. Set 2 gives "walking_l_2", and "walking_r_2" followed by each suffix. A new
// set or suffix is picked up by the loops, but the figure's art must have clips of those names.
void DefinePorterAnimations(SkeletonAnimation* skeleton) {
    for (int n = 1; n <= StoreTemplate::kWorkerSets; ++n) {
        const std::string set = std::to_string(n);
        for (const char* plain : {"idle_r2_", "walking_l_", "walking_r2_"}) skeleton->DefineAnimation(plain + set, 1.0f);
        for (const char* suffix : Porter::cashSuffix)
            for (const char* carrying : {"idle_l_", "walking_r_", "idle_r_"})
                skeleton->DefineAnimation(carrying + set + suffix, 1.0f);
    }
}

// "status" 1 lifts the amount over 1.8 s; 0 rests it, hidden.
Animator* PayInAnimation(GameObject* labelGo, Text* amount) {
    // The animator sits on labelGo while the states switch the text's own object, so hiding the
    // amount does not switch off the node that animates it.
    auto* anim = labelGo->AddComponent<Animator>();
    anim->AddInteger("status", 0);
    // The states hold a Ref and test it at each call, since the text may be destroyed before the
    // animator is.
    const Ref<Text> text(amount);
    anim->AddState("Rest", 0.1f).OnApply([text](float) {
        if (Text* t = text.Get()) t->gameObject()->SetActive(false);
    });
    // The height follows k: 0 at the start, 45 at k = 0.5 and 90 at k = 1. Activating the text
    // here undoes what Rest did.
    anim->AddState("Rise", 1.8f).OnApply([text](float k) {
        if (Text* t = text.Get()) {
            t->gameObject()->SetActive(true);
            t->transform().SetLocalPosition({0, 90 * k, 0});
        }
    });
    // Nothing here puts "status" back after a rise; whoever sets it to 1 must also return it to 0.
    anim->AddAnyStateTransition("Rise").WhenInt("status", 1);
    anim->AddAnyStateTransition("Rest").WhenInt("status", 0);
    return anim;
}

Porter* BuildPorter(WarehouseController* warehouse, GameObject* body, int i) {
    // Porters are spread out so that they do not stand on one spot: index 0 waits at x -20 and
    // index 4 at -76. At the pile they stop at -260 and -220, from pileX below.
    const float homeX = -20.0f - 14.0f * static_cast<float>(i);
    SkeletonAnimation* skeleton = MallViews::Figure(body, "Porter" + std::to_string(i), "mall_porter",
                                                    {homeX, -70.0f + 6.0f * static_cast<float>(i)}, {50, 96}, {});
    DefinePorterAnimations(skeleton);
    auto* porter = skeleton->gameObject()->AddComponent<Porter>();
    porter->index = i;
    porter->homeX = homeX;
    porter->pileX = WarehouseTemplate::kPileX + 40.0f + 10.0f * static_cast<float>(i);
    porter->skeletonAnimation = Ref<SkeletonAnimation>(skeleton);
    porter->warehouseController = Ref<WarehouseController>(warehouse);
    Image* carried = UiBuilder::Sprite("icon_cash", skeleton->gameObject(), {0, 60}, {44, 44}, "Cash");
    // The carried cash is decoration and must not catch taps meant for what lies behind it.
    carried->SetRaycastTarget(false);
    carried->gameObject()->SetActive(false);
    porter->gameObjectCash = carried->gameObject()->ref();
    porter->textCash = Ref<Text>(MallViews::Label(carried->gameObject(), "", {0, 34}, {120, 30}, Text::kSmallSize));

    // The pay-in label hangs on the body, not on the porter, so it neither walks along nor
    // vanishes when the porter is hidden.
    GameObject* labelGo = MallViews::Node("CashToStatusBar" + std::to_string(i), body, {0, 40}, {160, 40});
    auto* label = labelGo->AddComponent<CashToStatusBarController>();
    Text* amount = MallViews::Label(labelGo, "", {0, 0}, {160, 40}, Text::kBodySize);
    label->textCash = Ref<Text>(amount);
    label->animatorCashToStatusBar = Ref<Animator>(PayInAnimation(labelGo, amount));
    // Init comes after the text and the animator are set, so that it finds both in place.
    label->Init();
    porter->cashToStatusBarController = Ref<CashToStatusBarController>(label);
    // The porter starts hidden, after its parts are wired; other code has to activate it.
    skeleton->gameObject()->SetActive(false);
    return porter;
}

// The corner starts out vacant: the empty slot shows, while the figure, the boost button and the
// time text are inactive. Figure and slot lead to the same handler, so a tap works with or without
// a manager.
void BuildManagerCorner(WarehouseController* warehouse, GameObject* body) {
    GameObject* corner = MallViews::Node("Manager", body, {170, -40}, {90, 180});
    GameObject* figure = MallViews::Node("sgManager", corner, {0, -20}, {70, 110});
    figure->SetActive(false);
    warehouse->managerSlot.figure = figure->ref();
    // Capturing the raw pointer is enough here, because the callback is stored inside the
    // controller it points to.
    warehouse->managerSlot.onFigureTapped = [warehouse] { warehouse->OnButtonManagerTaped(); };
    warehouse->managerSlot.emptySlot =
        MallViews::Button(corner, "mall_slot", "ManagerSlot", {0, -20}, {88, 88}, warehouse,
                          [warehouse] { warehouse->OnButtonManagerTaped(); })
            ->gameObject()
            ->ref();
    Button* boost = MallViews::Button(corner, "mall_boost_0", "Boost", {0, 70}, {72, 72}, warehouse,
                                      [warehouse] { warehouse->OnButtonBoostTaped(); });
    boost->gameObject()->SetActive(false);
    warehouse->managerSlot.boostButton = boost->gameObject()->ref();
    warehouse->managerSlot.imageBoost = Ref<Image>(boost->GetComponent<Image>());
    Text* time = MallViews::Label(corner, "", {0, 70}, {110, 36}, Text::kSmallSize);
    time->gameObject()->SetActive(false);
    warehouse->managerSlot.timeText = Ref<Text>(time);
}

} // namespace

GameObject* WarehouseTemplate::Build(GameObject* parent) {
    GameObject* root = MallViews::Node("Warehouse", parent, {0, 0}, {0, 0});
    auto* warehouse = root->AddComponent<WarehouseController>();
    // The controller sits on the root and the visible parts under Body, so switching Body off
    // leaves the controller itself active.
    GameObject* body = MallViews::Node("Body", root, {0, 0}, {0, 0});
    warehouse->body = body->ref();
    // The building's picture lies under several buttons, so it is taken out of tap handling.
    UiBuilder::Sprite("mall_warehouse", body, {90, 10}, {240, 270}, "Building")->SetRaycastTarget(false);

    GameObject* badge = UiBuilder::Sprite("icon_star", body, {20, 110}, {52, 52}, "LevelBadge")->gameObject();
    warehouse->levelText = Ref<Text>(MallViews::Label(badge, "1", {0, -2}, {48, 36}, Text::kSmallSize));
    Button* upgrade = MallViews::Button(body, "button_primary", "Upgrade", {100, 110}, {90, 52}, warehouse,
                                        [warehouse] { warehouse->OnButtonUpgradeTaped(); });
    MallViews::Label(upgrade->gameObject(), "UP", {0, 0}, {80, 40}, Text::kSmallSize);
    upgrade->gameObject()->SetActive(false);
    warehouse->goUpgrade = upgrade->gameObject()->ref();
    SkeletonAnimation* arrow = MallViews::Figure(upgrade->gameObject(), "Arrow", "mall_arrow", {38, 30}, {32, 40},
                                                 {"up_arrow_1", "up_arrow_2", "up_arrow_3"});
    // The arrow is a child of the upgrade button, so both must be active before it can be seen.
    arrow->gameObject()->SetActive(false);
    warehouse->skeletonGraphic = Ref<SkeletonAnimation>(arrow);
    GameObject* slot = UiBuilder::Sliced("panel_inset", body, {170, 110}, {70, 56}, "BoosterSlot")->gameObject();
    slot->SetActive(false);
    warehouse->goBoosterSlot = slot->ref();
    Button* collect = MallViews::Button(body, "button_primary", "Collect", {60, -100}, {120, 60}, warehouse,
                                        [warehouse] { warehouse->OnButtonCollectTaped(); });
    UiBuilder::Sprite("icon_cash", collect->gameObject(), {0, 0}, {44, 44})->SetRaycastTarget(false);
    BuildManagerCorner(warehouse, body);
    // A porter's index equals its slot in the controller's array, and its home and pile positions
    // are worked out from the same number.
    for (int i = 0; i < WarehouseController::kPorters; ++i)
        warehouse->porters[static_cast<size_t>(i)] = Ref<Porter>(BuildPorter(warehouse, body, i));
    return root;
}

void WarehouseTemplate::Register() { Resources::Register(kPath, Build); }
