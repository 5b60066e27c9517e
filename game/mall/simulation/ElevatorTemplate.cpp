/*
 * Builds the elevator's object tree in code and wires its views to two components, the shaft's
 * ElevatorController and the car's ElevatorRoom. Build creates the controller first, because the
 * room, the buttons and the manager corner all link to it. It then fills in the room's links to
 * the pile and the upgrade button, which hang under the root and so are not hidden along with the
 * room. Parts that depend on progress start inactive and are switched on at run time.
 */
#include "game/mall/simulation/ElevatorTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/ElevatorCashImage.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/ElevatorTrip.h"
#include "game/mall/simulation/MallViews.h"
#include "game/mall/simulation/StoreTemplate.h"

using namespace engine;

namespace {

// The sprite is placed by its centre, so these ends give a centre of 5094 and a height of 9734.
constexpr float kShaftBottom = 227.0f;
constexpr float kShaftTop = 9961.0f;

// The figure and the empty slot share one place and one handler, so a tap there reaches
// OnButtonManagerTaped whichever of them is showing. The figure, the boost button and the time
// label start hidden, and managerSlot holds the references needed to show them.
void BuildManagerCorner(ElevatorController* shaft, GameObject* root) {
    GameObject* corner = MallViews::Node("Manager", root, {-20, 100}, {100, 120});
    GameObject* figure = MallViews::Node("sgManager", corner, {-10, 0}, {70, 110});
    figure->SetActive(false);
    shaft->managerSlot.figure = figure->ref();
    shaft->managerSlot.onFigureTapped = [shaft] { shaft->OnButtonManagerTaped(); };
    shaft->managerSlot.emptySlot =
        MallViews::Button(corner, "mall_slot", "ManagerSlot", {-10, 0}, {88, 88}, shaft,
                          [shaft] { shaft->OnButtonManagerTaped(); })
            ->gameObject()
            ->ref();
    Button* boost = MallViews::Button(corner, "mall_boost_0", "Boost", {66, 0}, {72, 72}, shaft,
                                      [shaft] { shaft->OnButtonBoostTaped(); });
    boost->gameObject()->SetActive(false);
    shaft->managerSlot.boostButton = boost->gameObject()->ref();
    shaft->managerSlot.imageBoost = Ref<Image>(boost->GetComponent<Image>());
    Text* time = MallViews::Label(corner, "", {66, 0}, {110, 36}, Text::kSmallSize);
    time->gameObject()->SetActive(false);
    shaft->managerSlot.timeText = Ref<Text>(time);
}

ElevatorRoom* BuildRoom(ElevatorController* shaft, GameObject* root) {
    GameObject* roomGo = MallViews::Node("ElevatorRoom", root, {0, ElevatorTemplate::kRoomY}, {140, 160});
    auto* room = roomGo->AddComponent<ElevatorRoom>();
    // Room and shaft refer to each other: the room reads level data from the shaft and delivers
    // cash to it.
    room->elevatorController = Ref<ElevatorController>(shaft);
    shaft->room = Ref<ElevatorRoom>(room);
    // The whole car is the tap target that starts a trip. Its position is the same rest point that
    // ElevatorRoom::ToRest restores.
    Button* carButton = MallViews::Button(roomGo, "mall_car", "Car", {ElevatorTrip::kRestX, ElevatorTrip::kRestY},
                                          {124, 150}, room, [room] { room->OnButtonDoCollectTaped(); });
    GameObject* car = carButton->gameObject();
    room->car = car->ref();
    // The fill rises from below into the window, which shows only what lies inside it.
    Image* windowImage = UiBuilder::Sprite("bar_back", car, {0, 0}, {100, 151}, "Window");
    // The pictures on top of the car take no raycasts, so taps on them still reach the car's
    // button.
    windowImage->SetRaycastTarget(false);
    GameObject* window = windowImage->gameObject();
    // The window clips the fill without being drawn itself.
    window->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Starts one full picture height, 151, below the window and is therefore out of sight.
    // ElevatorTrip::FillHeight moves it between there and 0, where it fills the window.
    Image* fill = UiBuilder::Sprite("mall_car_fill", window, {0, ElevatorTrip::kEmptyFill}, {96, 151}, "Fill");
    fill->SetRaycastTarget(false);
    room->elevatorCashTransform = fill->gameObject()->ref();
    SkeletonAnimation* op = MallViews::Figure(car, "Operator", "mall_operator", {0, -10}, {50, 90}, {});
    // The names must match those that ElevatorRoom::RefreshElevatorOpertor puts together, which
    // also count from 1; it skips a name that is not defined here.
    for (int n = 1; n <= StoreTemplate::kWorkerSets; ++n) op->DefineAnimation("standy_" + std::to_string(n), 1.0f);
    room->skeletonGraphic = Ref<SkeletonAnimation>(op);
    room->textCash = Ref<Text>(MallViews::Label(car, "0", {0, 56}, {120, 34}, Text::kSmallSize));
    // ElevatorRoom::Start hides this picture, and Stay shows it while a longer load or unload
    // runs.
    Image* money = UiBuilder::Sprite("icon_cash", car, {0, 30}, {50, 50}, "Money");
    money->SetRaycastTarget(false);
    auto* moneyAnim = money->gameObject()->AddComponent<Animator>();
    // Stay sets this parameter by name: false while loading at a store, true while unloading at
    // the pile.
    moneyAnim->AddBool("send", false);
    moneyAnim->AddState("Flow", 1.0f, true).Scale(0.8f, 1.1f);
    room->animatorMoney = Ref<Animator>(moneyAnim);
    return room;
}

} // namespace

GameObject* ElevatorTemplate::Build(GameObject* parent) {
    GameObject* root = MallViews::Node("Elevator", parent, {0, 0}, {140, 0});
    auto* shaft = root->AddComponent<ElevatorController>();
    UiBuilder::Sprite("mall_shaft", root, {0, (kShaftBottom + kShaftTop) / 2}, {140, kShaftTop - kShaftBottom}, "Shaft")
        ->SetRaycastTarget(false);

    GameObject* badge = UiBuilder::Sprite("icon_star", root, {-40, 195}, {52, 52}, "LevelBadge")->gameObject();
    shaft->levelText = Ref<Text>(MallViews::Label(badge, "1", {0, -2}, {48, 36}, Text::kSmallSize));
    Image* pile = UiBuilder::Sprite("mall_cash_pile", root, {130, 300}, {90, 60}, "ElevatorCash");
    pile->gameObject()->AddComponent<ElevatorCashImage>();
    pile->SetRaycastTarget(false);
    shaft->textCashLeft = Ref<Text>(MallViews::Label(pile->gameObject(), "0", {0, 46}, {140, 34}, Text::kSmallSize));

    ElevatorRoom* room = BuildRoom(shaft, root);
    // ElevatorRoom shows or hides the pile through this link, together with the room's open flag.
    room->goElevatorCash = pile->gameObject()->ref();
    Button* upgrade = MallViews::Button(root, "button_primary", "Upgrade", {30, 195}, {80, 52}, shaft,
                                        [shaft] { shaft->OnButtonUpgradeTaped(); });
    MallViews::Label(upgrade->gameObject(), "UP", {0, 0}, {70, 40}, Text::kSmallSize);
    // Hidden until ElevatorRoom finds or sets the stored level-up flag.
    upgrade->gameObject()->SetActive(false);
    room->goUpgrade = upgrade->gameObject()->ref();
    SkeletonAnimation* arrow = MallViews::Figure(upgrade->gameObject(), "Arrow", "mall_arrow", {34, 30}, {32, 40},
                                                 {"up_arrow_1", "up_arrow_2", "up_arrow_3"});
    arrow->gameObject()->SetActive(false);
    shaft->skeletonGraphic = Ref<SkeletonAnimation>(arrow);
    BuildManagerCorner(shaft, root);
    return root;
}

// Ties Build to kPath, so the elevator is made by code under that resource path.
void ElevatorTemplate::Register() { Resources::Register(kPath, Build); }
