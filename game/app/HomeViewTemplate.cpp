/*
 * Builds the home view as one inactive tree and registers the builder under the view's path. The
 * level map and the view's controller come first, because the farm part is handed both; the bar,
 * the mall entrance, the lives, the shop items and the quest button then hang on the same root.
 * The tap blocker and the map's link to the controller follow at the end. Lives and quest button
 * are left out when their templates are not registered.
 */
#include "game/app/HomeViewTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MapUIController.h"
#include "game/app/ViewMapController.h"
#include "game/app/ViewWidgets.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "game/cardgame/progression/ScrollLevelMap.h"
#include "game/cardgame/progression/ScrollLevelMapTemplate.h"
#include "game/farm/FarmMapTemplate.h"
#include "game/farm/FarmOfferWidgets.h"
#include "game/liveops/ItemQuestMap.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/shop/AdTemplates.h"
#include "game/shop/PiggyTemplates.h"
#include "game/shop/VideoTemplates.h"

using namespace engine;

namespace {

constexpr int kTextOptions = 340;
constexpr int kTextMap = 327;
constexpr int kTextStore = 62;

constexpr float kBarHeight = 168;
constexpr Vec2 kBarButton{150, 140};

// The view's own clips: the shovel tool's check state shows on the map.
void AddAnimator(GameObject* root) {
    // Both transitions start from any state, so the tool can be checked and unchecked in turn
    // without passing through Idle.
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Idle", 0);
    animator->AddState("ShovelChecked", 0);
    animator->AddState("ShovelUnchecked", 0);
    animator->AddAnyStateTransition("ShovelChecked").OnTrigger("shevel_checked");
    animator->AddAnyStateTransition("ShovelUnchecked").OnTrigger("shevel_unchecked");
    animator->AddTrigger("open");
}

// Calls a handler of the bar while the bar lives.
std::function<void()> OnBar(MapUIController* bar, void (MapUIController::*handler)()) {
    // Keeps a Ref instead of the raw pointer and looks the controller up at each tap; once it is
    // gone, the tap does nothing.
    return [ref = Ref<MapUIController>(bar), handler] {
        if (MapUIController* b = ref.Get()) (b->*handler)();
    };
}

void BuildBar(GameObject* root) {
    const float m = UICoordinates::kSafeMargin;
    GameObject* bar = UiBuilder::Pinned("ButtonBar", root, {0.5f, 0}, {0, m}, {720 - 2 * m, kBarHeight});
    auto* controller = bar->AddComponent<MapUIController>();
    UiBuilder::Sliced("bottom_bar", bar, {0, kBarHeight / 2}, {720 - 2 * m, kBarHeight}, "plate");
    // Half the bar's height centres the buttons on the plate: 168 / 2 = 84, and a button 140 high
    // leaves 14 above and below. With centres 220 apart and a width of 150, neighbours have a gap
    // of 70.
    const float y = kBarHeight / 2;
    ViewWidgets::IconButton(bar, "ButtonSetting", "button_secondary", "icon_gear", kTextOptions, {-220, y}, kBarButton,
                            OnBar(controller, &MapUIController::OnButtonSettingTaped));
    ViewWidgets::IconButton(bar, "ButtonMap", "button_secondary", "icon_map", kTextMap, {0, y}, kBarButton,
                            OnBar(controller, &MapUIController::OnButtonMapTaped));
    ViewWidgets::IconButton(bar, "ButtonStore", "button_secondary", "icon_shop", kTextStore, {220, y}, kBarButton,
                            OnBar(controller, &MapUIController::OnButtonStoreTaped));

}

// The lives in the upper-left corner, once the card side's templates are registered.
void AddTopLives(GameObject* root) {
    if (!Resources::Has(LivesTemplates::kTopLives)) return;
    const float m = UICoordinates::kSafeMargin;
    GameObject* corner = UiBuilder::Pinned("TopLives", root, {0, 1}, {m + 20, -m}, {0, 0});
    // The pin has no size, so the lives are moved right and down by half their own size, which
    // puts their upper-left corner on it.
    if (GameObject* lives = Resources::Instantiate(LivesTemplates::kTopLives, corner))
        lives->transform().SetLocalPosition({LivesTemplates::kTopLivesSize.x / 2, -LivesTemplates::kTopLivesSize.y / 2, 0});
}

// The quest button in the right-hand column under the power-ups, once the quests' templates
// are registered.
void AddQuestButton(GameObject* root) {
    if (!Resources::Has(ItemQuestMap::kTemplate)) return;
    const float m = UICoordinates::kSafeMargin;
    GameObject* corner = UiBuilder::Pinned("QuestButton", root, {1, 1}, {-m - 45, -m - 380}, {0, 0});
    Resources::Instantiate(ItemQuestMap::kTemplate, corner);
}

GameObject* Build(GameObject* parent) {
    GameObject* root = UiBuilder::Stretched(HomeViewTemplate::kPath, parent);
    // Shown by the view switch, once its fields are set.
    root->SetActive(false);
    UiBuilder::Sprite("bg_home", root, {0, 0}, UICoordinates::Size(), "background");
    ScrollLevelMap* map = ScrollLevelMapTemplate::Build(root);
    auto* view = root->AddComponent<ViewMapController>();
    FarmMapTemplate::AddTo(root, *map, *view);
    FarmOfferWidgets::AddTo(root);
    BuildBar(root);
    MallEntrance::AddTo(root);
    AddTopLives(root);
    PiggyTemplates::AddItem(root);
    AddQuestButton(root);
    VideoTemplates::AddRateAndShare(root);
    AdTemplates::AddMoreGamesItem(root);
    // Created after the other widgets so that it lies over them, and switched off so that taps get
    // through until it is turned on.
    GameObject* blocker = ViewWidgets::TapBlocker(root, "ButtonBlocking");
    blocker->SetActive(false);
    AddAnimator(root);
    view->buttonBlocking = blocker->ref();
    // The map was built before the controller existed, so its link back is set afterwards.
    map->viewMapController = Ref<ViewMapController>(view);
    return root;
}

} // namespace

void HomeViewTemplate::Register() { Resources::Register(kPath, Build); }
