/*
 * Builds the farm's widgets on the home map in code. The builders make the objects, add the
 * component that runs them and fill its Ref fields, so the components find their parts without
 * searching. AddTo calls them in turn and passes the Play button from BuildPlay on to BuildGuide,
 * which therefore has to come later. The star builder also changes the level map it is given.
 */
#include "game/farm/FarmMapTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/UIManager.h"
#include "game/app/ViewMapController.h"
#include "game/app/ViewWidgets.h"
#include "game/cardgame/progression/ScrollLevelMap.h"
#include "game/farm/BeeController.h"
#include "game/farm/ButtonFarmBooster.h"
#include "game/farm/FarmBottom.h"
#include "game/farm/FarmGuide.h"
#include "game/farm/FarmWidgetTemplates.h"
#include "game/farm/IdleFarmItem.h"
#include "game/farm/MapFarm.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/PlayCurrentItem.h"
#include "game/mall/simulation/MallEntrance.h"

using namespace engine;

namespace {

constexpr int kTextPlay = 16;
constexpr Vec2 kPlaySize{340, 120};
constexpr Vec2 kSideButton{136, 128};
// Must stay below FarmGuide::kHideSeconds, 0.33, or the guide would be switched off before its
// bubble has shrunk away.
constexpr float kBubbleSeconds = 0.25f;

// Binds a tap to a method of a component. The handler holds a Ref and looks it up at the time of
// the tap, so a tap after the target has gone does nothing instead of using a dead pointer.
template <class T>
void OnTap(Button* button, T* target, void (T::*handler)()) {
    button->onClick.Add(target, [ref = Ref<T>(target), handler] {
        if (T* t = ref.Get()) (t->*handler)();
    });
}

// Makes a picture that takes no taps, so that one lying on a button lets the tap through to the
// button.
Image* Decor(const std::string& sprite, GameObject* parent, Vec2 at, Vec2 size, const std::string& name) {
    Image* img = UiBuilder::Sprite(sprite, parent, at, size, name);
    img->SetRaycastTarget(false);
    return img;
}

GameObject* BuildPlay(GameObject* view) {
    GameObject* play = UiBuilder::Sliced("button_primary", view, {0, FarmMapTemplate::kPlayY}, kPlaySize, "ButtonPlay")->gameObject();
    // Its own canvas: the guide raises it above the map while it points at it.
    play->AddComponent<Canvas>()->SetSortingLayerName(FarmGuide::kPlayLayer);
    ViewWidgets::CardText(play, kTextPlay, {-40, 0}, {200, 90}, Text::kTitleSize);
    Image* badge = Decor("hud_pill", play, {110, 0}, {96, 64}, "LevelBadge");
    Text* number = UiBuilder::Outlined(UiBuilder::Label(badge->gameObject(), "1", {0, 0}, {90, 56}, Text::kButtonSize,
                                                        PaletteRole::TextOnButton));
    // The number lies on top of the button too, so it must let taps through like the badge under
    // it.
    number->SetRaycastTarget(false);
    auto* item = play->AddComponent<PlayCurrentItem>();
    item->textLevelNumber = Ref<Text>(number);
    OnTap(play->AddComponent<Button>(), item, &PlayCurrentItem::OnButtonPlayTaped);
    return play;
}

void BuildFarmEntry(GameObject* view) {
    GameObject* entry = UiBuilder::Sliced("button_secondary", view, {-FarmMapTemplate::kSideButtonX, FarmMapTemplate::kPlayY},
                                          kSideButton, "IdleFarmItem")->gameObject();
    Decor("farm_seed", entry, {0, 26}, {64, 64}, "Icon");
    auto* item = entry->AddComponent<IdleFarmItem>();
    GameObject* seeds = FarmWidgetTemplates::SeedCounter(entry, {0, -32});
    seeds->transform().SetLocalScale(0.7f);
    item->objSeeds = seeds->ref();
    Image* tips = Decor("icon_booster_badge", entry, {54, 52}, {40, 40}, "Tips");
    Decor("farm_shovel", tips->gameObject(), {0, 0}, {30, 30}, "Shovel");
    item->objTips = tips->gameObject()->ref();
    // Centred 76 above the middle of a button 128 high, the finger reaches past the top edge at 64
    // and points from above.
    item->objFinger = Decor("guide_hand", entry, {24, 76}, {72, 72}, "Finger")->gameObject()->ref();
    auto* button = entry->AddComponent<Button>();
    // This button gets two click handlers: the item's own here, and the one below that opens the
    // screen.
    OnTap(button, item, &IdleFarmItem::OnButtonOpenFarmTaped);
    // The farm's fields are the current mall: the entry opens its screen over the map.
    button->onClick.Add(button, [ref = view->ref()] {
        // Both the view and its screen may be missing, and then the tap opens nothing.
        if (GameObject* screen = MallEntrance::ScreenOf(ref.Get())) screen->SetActive(true);
    });
}

void BuildBooster(GameObject* view) {
    GameObject* boost = UiBuilder::Sliced("button_secondary", view, {FarmMapTemplate::kSideButtonX, FarmMapTemplate::kPlayY},
                                          kSideButton, "ButtonFarmBooster")->gameObject();
    Decor("icon_boost", boost, {0, 8}, {84, 84}, "Icon");
    // The glow is as large as the button and is handed to the booster as flowLight, so the
    // component can switch it without touching the button.
    GameObject* light = Decor("star_glow", boost, {0, 0}, kSideButton, "FlowLight")->gameObject();
    auto* animator = boost->AddComponent<Animator>();
    // The pulse is slight, 4 percent at its largest, so the button does not reach its neighbours.
    animator->AddState("Shine", 1.2f, true).Scale(1.0f, 1.04f);
    auto* booster = boost->AddComponent<ButtonFarmBooster>();
    auto* button = boost->AddComponent<Button>();
    booster->button = Ref<Button>(button);
    booster->flowLight = light->ref();
    booster->sgFinger = Ref<OnlyOneGuide>(FarmWidgetTemplates::Arrow(boost));
    OnTap(button, booster, &ButtonFarmBooster::OnButtonTaped);
    // Boosting the farm is boosting the mall's income: its video boost panel.
    button->onClick.Add(button, [] { UIManager::Instance().OpenPanel(UIPanelType::UIAdBoost); });
}

void BuildBottom(GameObject* view) {
    GameObject* bottom = UiBuilder::Box("FarmBottom", view, {0, FarmMapTemplate::kBarY}, {720, 100});
    auto* bar = bottom->AddComponent<FarmBottom>();
    // Four widgets at full size are wider than the screen: a little smaller, the row keeps the safe
    // margins and the steps toggle no longer overlaps the sickle.
    constexpr float kScale = 0.9f;
    GameObject* tools = FarmWidgetTemplates::Tools(bottom, {-84, 0});
    tools->transform().SetLocalScale(kScale);
    // FarmBottom switches these two children and not the box it sits on. Were the box itself
    // hidden, its OnEnable could not run to bring the widgets back.
    bar->objFarmBottomItems = tools->ref();
    GameObject* steps = FarmWidgetTemplates::StepsToggle(bottom, {250, 0});
    steps->transform().SetLocalScale(kScale);
    bar->objUpgradeTimes = steps->ref();
}

void BuildGuide(GameObject* view, GameObject* play) {
    GameObject* root = UiBuilder::Box("FarmGuide", view, {0, 0}, {0, 0});
    auto* guide = root->AddComponent<FarmGuide>();
    Image* bubble = UiBuilder::Sliced("panel", root, {0, FarmGuide::kFirstOpenBubbleY}, {560, 170}, "Content");
    bubble->SetRaycastTarget(false);
    // Scale 0 keeps the bubble out of sight until the first "show" trigger.
    bubble->transform().SetLocalScale(0.0f);
    auto* animator = bubble->gameObject()->AddComponent<Animator>();
    // The bubble's cycle is Hidden, Show, Shown, Hide and back to Hidden. Show grows from 0.8 to 1
    // with a small overshoot and hands over to Shown, which holds the size; Hide shrinks it to 0.
    animator->AddState("Hidden", 0).Scale(0, 0);
    animator->AddState("Show", kBubbleSeconds).Scale(0.8f, 1, Ease::OutBack);
    animator->AddState("Shown", 0).Scale(1, 1);
    animator->AddState("Hide", kBubbleSeconds).Scale(1, 0);
    // Both triggers work from any state, so a step finished quickly can hide the bubble while it
    // is still growing. The names must match those FarmGuide sets.
    animator->AddAnyStateTransition("Show").OnTrigger("show");
    animator->AddAnyStateTransition("Hide").OnTrigger("hide");
    animator->AddTransition("Show", "Shown");
    animator->AddTransition("Hide", "Hidden");
    // FarmGuide switches its object off and on; the bubble keeps its animation state across that.
    animator->keepStateOnDisable = true;
    Decor("mascot_happy", bubble->gameObject(), {-215, 0}, {110, 110}, "Mascot");
    Text* text = UiBuilder::Label(bubble->gameObject(), "", {55, 0}, {400, 150}, Text::kBodySize, PaletteRole::TextOnPanel);
    text->SetRaycastTarget(false);
    guide->transformContent = bubble->gameObject()->ref();
    guide->textContent = Ref<Text>(text);
    Image* finger = Decor("guide_hand", root, {0, 0}, {80, 80}, "Finger");
    // The finger waits hidden until the second step moves it onto the Play button and fades it in.
    finger->gameObject()->SetActive(false);
    guide->transformFinger = Ref<Image>(finger);
    // The guide needs this button for two things: as the finger's parent and for the canvas that
    // it raises.
    guide->transformPlayFirstGame = play->ref();
}

void BuildStars(GameObject* view, ScrollLevelMap& map, ViewMapController& controller) {
    GameObject* root = UiBuilder::Stretched("MapFarm", view);
    auto* farm = root->AddComponent<MapFarm>();
    farm->viewMapController = Ref<ViewMapController>(&controller);
    farm->transformStarStartPos = UiBuilder::Box("StarStart", root, {0, -120}, {10, 10})->ref();
    // The x values of the resting places, 150 apart. An array with more places than values is
    // filled up with 0, so a raised kMaxStars needs new values here or the extra stars would share
    // the middle.
    const float stayX[MapFarm::kMaxStars] = {-150, 0, 150};
    for (int i = 0; i < MapFarm::kMaxStars; ++i)
        farm->transformstarStayPos[i] = UiBuilder::Box("StarStay" + std::to_string(i), root, {stayX[i], 60}, {10, 10})->ref();
    // Copied at this moment, so the map must already have its end position when AddTo is called.
    farm->transformStarEndPos = map.transformStarEndPos;
    // MapFarm now has the start, resting and end places of the stars, so the map's own flight on
    // enable is turned off; otherwise both could send stars.
    map.flyStarsOnEnable = false;
}

void BuildBee(GameObject* view) {
    GameObject* holder = UiBuilder::Box("Bee", view, {200, 140}, {0, 0});
    auto* bee = holder->AddComponent<BeeController>();
    // The controller sits on the holder and the picture on a child, so the body can be animated or
    // hidden while the controller stays active.
    GameObject* body = UiBuilder::Box("Skeleton", holder, {0, 0}, {72, 72});
    Decor("farm_bee", body, {0, 0}, {72, 72}, "Body");
    auto* skeleton = body->AddComponent<SkeletonAnimation>();
    // The name and length come from BeeController, which keeps the clip defined here in step with
    // the one the controller uses.
    skeleton->DefineAnimation(BeeController::kAnimation, BeeController::kShownSeconds);
    bee->skeletonAnimation = Ref<SkeletonAnimation>(skeleton);
}

} // namespace

// Play is built before the guide, which keeps a Ref to it. The map and controller are used for the
// stars alone.
void FarmMapTemplate::AddTo(GameObject* view, ScrollLevelMap& map, ViewMapController& controller) {
    BuildBottom(view);
    BuildBee(view);
    GameObject* play = BuildPlay(view);
    BuildFarmEntry(view);
    BuildBooster(view);
    BuildStars(view, map, controller);
    BuildGuide(view, play);
}
