/*
 * Builds the whole mall screen in code: the scrolling tower, the bars and buttons over it, the
 * fireworks layer and the tutorial guides. One GameUIController sits on the root; the builders
 * store their widgets in its references and bind most buttons to its methods, so it can drive the
 * screen without searching for objects. Build runs the builders in a set order, since later
 * siblings lie over earlier ones and the guides copy references that the side buttons fill.
 * Register makes the screen, the touch effect and the menu available as templates.
 */
#include "game/mall/simulation/MallScreen.h"

#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/liveops/FreeCoinsTip.h"
#include "game/mall/management/ChestTips.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/CashIcon.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/GuideElevator.h"
#include "game/mall/simulation/GuideOpenHireManager.h"
#include "game/mall/simulation/GuideWareHouse.h"
#include "game/mall/simulation/IdleCash.h"
#include "game/mall/simulation/MallTower.h"
#include "game/mall/simulation/UIGuide.h"
#include "game/mall/simulation/UIMenu.h"
#include "game/shop/AdTemplates.h"
#include "game/shop/ShopHud.h"
#include "game/shop/VideoTemplates.h"

using namespace engine;

namespace {

using Ui = UiBuilder;
using Handler = void (GameUIController::*)();

constexpr float kMargin = UICoordinates::kSafeMargin;
constexpr float kRound = 100;   // round icon buttons, above the touch minimum
constexpr float kPillHeight = 72;

// A box pinned `offset` in from a point of its parent, like UiBuilder::Pinned, but whose
// children are placed around its centre.
GameObject* Placed(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* go = Ui::Pinned(name, parent, anchor, offset, size);
    go->transform().SetPivot({0.5f, 0.5f});
    // Moving the pivot to the centre would shift the box, so half its size is made up here. For
    // anchor 1, offset -20 and size 100 the centre goes to -20 - 50 = -70, and the right edge
    // stays at -20.
    go->transform().SetAnchoredPosition({offset.x + (0.5f - anchor.x) * size.x, offset.y + (0.5f - anchor.y) * size.y});
    return go;
}

Text* HudText(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int fontSize, TextAnchor align) {
    Text* t = Ui::Label(parent, "", pos, size, fontSize, PaletteRole::TextOnButton);
    t->gameObject()->SetName(name);
    t->SetAlignment(align);
    // Long amounts shrink to fit their box, down to kSmallSize.
    t->SetBestFit(true, Text::kSmallSize);
    // These texts often lie on buttons and must let the tap through to them.
    t->SetRaycastTarget(false);
    return Ui::Outlined(t);
}

// A round button with an icon and a caption under it, tapping through to the screen.
GameObject* IconButton(GameUIController* screen, GameObject* parent, const std::string& name, const std::string& sprite,
                       const std::string& icon, Vec2 anchor, Vec2 offset, const std::string& caption, Handler handler) {
    GameObject* go = Placed(name, parent, anchor, offset, {kRound, kRound});
    Image* body = Ui::Sliced(sprite, go, {0, 0}, {kRound, kRound}, "body");
    Ui::Sprite(icon, body->gameObject(), {0, 6}, {64, 64}, "icon")->SetRaycastTarget(false);
    // The button sits on the body, the part that takes the touch; the icon above it has its
    // raycast switched off for that reason.
    auto* button = body->gameObject()->AddComponent<Button>();
    button->onClick.Add(screen, [screen, handler] { (screen->*handler)(); });
    // The caption's centre lies at -50 + 4 = -46, so its 36 high box reaches to -64, 14 below the
    // button's edge. It may be 140 wide, 20 more than the button on either side.
    if (!caption.empty()) HudText(go, "caption", {0, -kRound / 2 + 4}, {kRound + 40, 36}, Text::kSmallSize, TextAnchor::MiddleCenter)->SetText(caption);
    return go;
}

// A cream pill pinned to the top of the screen with an icon at its left end.
GameObject* Pill(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset, float width, const std::string& icon,
                 GameObject** iconObject) {
    GameObject* pill = Placed(name, parent, anchor, offset, {width, kPillHeight});
    Ui::Sliced("hud_pill", pill, {0, 0}, {width, kPillHeight}, "back");
    // In a pill 300 wide the icon's centre is at -116 and its left edge at -148, 2 inside the
    // pill's end.
    Image* image = Ui::Sprite(icon, pill, {-width / 2 + 34, 2}, {64, 64}, "icon");
    // Handed out for callers that attach something to the icon or aim at it; null skips it.
    if (iconObject) *iconObject = image->gameObject();
    return pill;
}

Ref<Text> Ref_(Text* t) { return Ref<Text>(t); }
Ref<GameObject> Ref_(GameObject* g) { return Ref<GameObject>(g); }

void BuildTower(GameObject* root, GameUIController* screen) {
    // Created first, so that it lies behind the tower.
    Ui::Sprite("bg_sky", root, {0, 0}, {0, 0}, "Sky")->transform().Stretch();
    GameObject* view = Ui::Stretched("Scroll View", root);
    GameObject* viewport = Ui::Stretched("Viewport", view);
    // The mask takes its shape from this image. Its colour is fully transparent and the mask
    // graphic is off, so the viewport clips the tower without covering the sky.
    viewport->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0});
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Anchored at the bottom centre, so the tower grows upwards from the ground floor and scroll
    // position 0 is its foot.
    GameObject* content = Ui::Pinned("Content", viewport, {0.5f, 0}, {0, 0}, {UICoordinates::kWidth, MallTower::kHeight});
    // The tower is wider than the screen: the screen shows the shaft, the stores and the
    // warehouse around its visible centre.
    if (Resources::Has(MallTower::kPath))
        if (GameObject* tower = Resources::Instantiate(MallTower::kPath, content))
            tower->transform().SetLocalPosition({-MallTower::kVisibleCentreX, 0, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Build uses this reference to set the starting position, and the scroll shortcuts work on the
    // same view.
    screen->scrollRect = Ref<ScrollRect>(scroll);
}

void BuildTopBar(GameObject* root, GameUIController* screen) {
    GameObject* cashIcon = nullptr;
    GameObject* wallet = Pill(root, "Wallet", {0, 1}, {kMargin, -kMargin}, 300, CashIcon::kSprites[0], &cashIcon);
    // The component sits on the icon itself, while the same object also serves the controller as
    // cashPos.
    cashIcon->AddComponent<CashIcon>();
    screen->cashPos = Ref_(cashIcon);
    screen->textTotalCash = Ref_(HudText(wallet, "TextTotalCash", {24, 0}, {220, 56}, Text::kBodySize, TextAnchor::MiddleCenter));
    // 150 is half the wallet's width, so the 80 wide badge spans 146 to 226 from its centre and
    // hangs almost wholly outside the right end.
    Text* cashTimes = HudText(wallet, "TextCashTimes", {150 + 36, 24}, {80, 40}, Text::kSmallSize, TextAnchor::MiddleCenter);
    cashTimes->SetColor(Palette::Of(PaletteRole::Coin));
    screen->textCashTimes = Ref_(cashTimes);

    GameObject* income = Placed("Income", root, {0, 1}, {kMargin + 20, -kMargin - kPillHeight - 8}, {260, 56});
    Ui::Sliced("hud_pill", income, {0, 0}, {260, 56}, "back");
    Text* rate = HudText(income, "TextIdleCash", {0, 0}, {230, 48}, Text::kSmallSize, TextAnchor::MiddleCenter);
    rate->SetColor(Palette::Of(PaletteRole::Cash));
    // IdleCash writes this label by itself once a second; the controller gets no reference to it,
    // only to the multiplier badge beside it.
    income->AddComponent<IdleCash>(rate);
    Text* idleTimes = HudText(income, "TextIdleTimes", {130 + 36, 18}, {80, 40}, Text::kSmallSize, TextAnchor::MiddleCenter);
    idleTimes->SetColor(Palette::Of(PaletteRole::Coin));
    screen->textIdleTimes = Ref_(idleTimes);

    GameObject* coinIcon = nullptr;
    // Leaves room for the round settings button in the corner: its width of 100 and a gap of 12.
    GameObject* coins = Pill(root, "Coins", {1, 1}, {-kMargin - kRound - 12, -kMargin}, 210, "icon_coin", &coinIcon);
    screen->goldPos = Ref_(coinIcon);
    Text* coinText = HudText(coins, "TextCoins", {10, 0}, {120, 56}, Text::kBodySize, TextAnchor::MiddleCenter);
    // The whole pill opens the shop, not just the small plus button on it, which is bound to the
    // same method.
    coins->AddComponent<Button>()->onClick.Add(screen, [screen] { screen->OnButtonShopTaped(); });
    const auto showCoins = [coinText] { coinText->SetText(std::to_string(DataManager::Instance().GetCoinsCount())); };
    // The label is passed as the listener's owner, since the lambda writes to it.
    DataManager::Instance().actionCoinsChange.Add(coinText, showCoins);
    // The action is raised on changes only, so the first count has to be written by hand.
    showCoins();
    GameObject* shop = IconButton(screen, coins, "ButtonShop", "button_primary", "icon_plus", {1, 0.5f}, {-4, 0}, "",
                                  &GameUIController::OnButtonShopTaped);
    shop->transform().SetSizeDelta({88, 88});
    // The scale carries over to the children: the 100 wide body shows at 62, which fits the 72
    // high pill.
    shop->transform().SetLocalScale(0.62f);
    screen->goCoinStore = Ref_(shop);
    GameObject* tips = Ui::Sprite("icon_heart", shop, {40, 40}, {40, 40}, "Tips")->gameObject();
    screen->objStoreTips = Ref_(tips);
    // The hint follows the free coins' wait by itself, second by second.
    shop->AddComponent<FreeCoinsTip>()->objTips = Ref_(tips);

    IconButton(screen, root, "ButtonSetting", "button_secondary", "icon_gear", {1, 1}, {-kMargin, -kMargin}, "",
               &GameUIController::OnButtonSettingTaped);

    GameObject* badge = Placed("Prestige", root, {0.5f, 1}, {0, -kMargin - kPillHeight - 84}, {420, 64});
    Ui::Sliced("hud_pill", badge, {0, 0}, {420, 64}, "back");
    Ui::Sprite("icon_star", badge, {-180, 2}, {52, 52}, "icon");
    screen->textPrestige = Ref_(HudText(badge, "TextPrestige", {-180, 0}, {40, 40}, Text::kSmallSize, TextAnchor::MiddleCenter));
    screen->textPrestigeTitle =
        Ref_(HudText(badge, "TextPrestigeTitle", {30, 0}, {340, 48}, Text::kSmallSize, TextAnchor::MiddleCenter));
    auto* tap = badge->AddComponent<Button>();
    // The badge doubles as a button; the controller shows or hides it as a whole through
    // objPrestige.
    tap->onClick.Add(screen, [screen] { screen->OnButtonPrestigeTaped(); });
    screen->objPrestige = Ref_(badge);
}

void BuildSideButtons(GameObject* root, GameUIController* screen) {
    // The column goes down from here in steps of 140: 100 for a button, 14 for the caption hanging
    // below it and 26 free.
    const float top = -kMargin - kPillHeight - 190;
    screen->goBoosterStore = Ref_(IconButton(screen, root, "ButtonBooster", "button_secondary", "icon_boost", {1, 1},
                                             {-kMargin, top}, "Boost", &GameUIController::OnButtonBoosterTaped));
    GameObject* ad = IconButton(screen, root, "ButtonAdBoost", "button_secondary", "icon_video", {1, 1},
                                {-kMargin, top - 140}, "", &GameUIController::OnButtonAdBoostTaped);
    // This label and the time below take the place of a caption, which is why the button is built
    // with an empty one. They overlap exactly, so only one should hold text at a time.
    Text* label = HudText(ad, "TextVideoBoost", {0, -kRound / 2 + 4}, {kRound + 40, 36}, Text::kSmallSize, TextAnchor::MiddleCenter);
    label->SetText("x2");
    screen->textVideoBoost = Ref_(label);
    screen->textVideoBoostTime =
        Ref_(HudText(ad, "TextVideoBoostTime", {0, -kRound / 2 + 4}, {kRound + 40, 36}, Text::kSmallSize, TextAnchor::MiddleCenter));
    screen->goAdBoost = Ref_(ad);
    screen->goDailyLogin = Ref_(IconButton(screen, root, "ButtonDaily", "button_secondary", "icon_calendar", {1, 1},
                                           {-kMargin, top - 280}, "Daily", &GameUIController::OnButtonDailyTaped));
    screen->objGoodButton = Ref_(IconButton(screen, root, "ButtonGood", "button_secondary", "icon_star", {1, 1},
                                            {-kMargin, top - 420}, "Rate", &GameUIController::OnButtonGoodTaped));
    // Shares the place of the rating button, top - 420, so the two must not be shown together;
    // this one starts hidden.
    GameObject* share = IconButton(screen, root, "ButtonShare", "button_secondary", "icon_share", {1, 1}, {-kMargin, top - 420},
                                   "Share", &GameUIController::OnButtonShareTaped);
    share->SetActive(false);
    screen->objShareButton = Ref_(share);
    AdTemplates::AddIconAd(root, {1, 1}, {-kMargin, top - 560});
    // The left column has a single holder, level with the ad button on the right.
    GameObject* chests = Placed("ChestTipsHolder", root, {0, 1}, {kMargin, top - 140}, {kRound, kRound});
    ChestTips::Build(chests, {0, 0}, kRound);
}

void BuildBottomBar(GameObject* root, GameUIController* screen) {
    // The captions hang 14 below their buttons, so a lift of 30 keeps them 16 clear of the safe
    // margin.
    const float y = kMargin + 30;
    screen->goMainMenu = Ref_(IconButton(screen, root, "ButtonMap", "button_primary", "icon_map", {0.5f, 0}, {0, y}, "Map",
                                         &GameUIController::OnButtonMapTaped));
    GameObject* steps = Placed("ButtonUpgradeSteps", root, {0, 0}, {kMargin, y}, {150, 88});
    Image* body = Ui::Sliced("button_warning", steps, {0, 0}, {150, 88}, "body");
    // The tap goes to the controller, which also holds the text, so that the button can name the
    // new step after each change.
    body->gameObject()->AddComponent<Button>()->onClick.Add(screen, [screen] { screen->OnButtonUpgradeStepTaped(); });
    screen->textUpgradeSteps = Ref_(HudText(steps, "TextUpgradeSteps", {0, 0}, {130, 60}, Text::kButtonSize, TextAnchor::MiddleCenter));
    screen->objUpgradeSteps = Ref_(steps);
    // Stands 130 above the to-bottom button, which leaves 30 between the two. Each has its own
    // reference because ScrollShortcuts decides them separately.
    screen->buttonToTop = Ref_(IconButton(screen, root, "ButtonToTop", "button_secondary", "icon_arrow_up", {1, 0},
                                          {-kMargin, y + 130}, "", &GameUIController::OnButtonToTopTaped));
    screen->buttonToBottom = Ref_(IconButton(screen, root, "ButtonToBottom", "button_secondary", "icon_arrow_down", {1, 0},
                                             {-kMargin, y}, "", &GameUIController::OnButtonToBottomTaped));
}

// The tutorial's hand above everything else, and the hints that only keep their state.
void BuildGuides(GameObject* root, GameUIController* screen) {
    auto* guide = root->AddComponent<UIGuide>();
    // Copies the references as they are now, so the side buttons must have been built before;
    // otherwise the guide would point at nothing.
    guide->guideTransforms[static_cast<size_t>(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE)] = screen->goBoosterStore;
    guide->guideTransforms[static_cast<size_t>(GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST)] = screen->goAdBoost;
    Image* hand = Ui::Sprite("guide_hand", root, {0, 0}, {96, 96}, "GuideHand");
    hand->SetRaycastTarget(false);
    // The hand is placed and scaled about a point on its top edge, 30 % in from the left, so that
    // point stays still while the hand pulses.
    hand->transform().SetPivot({0.3f, 1.0f});
    auto* skeleton = hand->gameObject()->AddComponent<SkeletonAnimation>();
    skeleton->DefineAnimation("guide_big", 0.4f);
    skeleton->DefineAnimation("guide", 0.8f);
    // Runs without end: 0.4 s down to 0.88 and 0.4 s back, so one pulse takes 0.8 s.
    Tweens::DOScale(hand->transform(), 0.88f, 0.4f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    hand->gameObject()->SetActive(false);
    guide->skeletonGraphic = Ref_(hand->gameObject());

    GameObject* hints = Ui::Stretched("Hints", root);
    // The three boxes have no size and no child named "hand", so switching the hand finds nothing
    // here. They exist so that the components start and keep their stored state.
    Ui::Box("GuideElevator", hints, {0, 0}, {0, 0})->AddComponent<GuideElevator>();
    Ui::Box("GuideWareHouse", hints, {0, 0}, {0, 0})->AddComponent<GuideWareHouse>();
    Ui::Box("GuideOpenHireManager", hints, {0, 0}, {0, 0})->AddComponent<GuideOpenHireManager>();
}

GameObject* BuildTouch(GameObject* parent) {
    Image* ring = Ui::Sprite("icon_star", parent, {0, 0}, {56, 56}, "ParticleTouch");
    ring->SetRaycastTarget(false);
    ring->transform().SetLocalScale(0.4f);
    // The ring grows from 0.4 to 1.1 in 0.4 s. The fade starts at 0.2 s, while it is still
    // growing, and ends at 0.7 s.
    Tweens::DOScale(ring->transform(), 1.1f, 0.4f).SetEase(Ease::OutCubic);
    UITweens::DOFade(*ring, 0, 0.5f).SetDelay(0.2f);
    return ring->gameObject();
}

} // namespace

// Creates the root, then the layers from back to front: tower, HUD, fireworks, guides. A new layer
// has to be placed in this order by what it should cover.
GameObject* MallScreen::Build(GameObject* parent) {
    GameObject* root = Ui::Stretched(std::string(kTemplate), parent);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName("BottomUI");
    canvas->SetSortingOrder(10);
    // Has to exist before the builders run, since each stores its widgets in it or binds taps to
    // it.
    auto* screen = root->AddComponent<GameUIController>();
    BuildTower(root, screen);
    // A separate layer beside the tower, so the bars stay in place while the tower scrolls.
    GameObject* hud = Ui::Stretched("HUD", root);
    BuildTopBar(hud, screen);
    BuildSideButtons(hud, screen);
    // The strip starts below the wallet and the income pill: two pill heights, 144, and 60 more
    // under the margin. The small box only marks the place.
    WareHouseBoosters::AddTo(Ui::Pinned("BoostStrip", hud, {0, 1}, {kMargin + 60, -kMargin - 2 * kPillHeight - 60}, {10, 10}), {0, 0});
    BuildBottomBar(hud, screen);
    ShopHud::AddTo(hud, screen);
    VideoTemplates::AddWatchAd(hud);
    // An empty layer over the HUD and under the guide hand, where the fireworks are later put.
    screen->transformFireworksParent = Ref_(Ui::Stretched("Fireworks", root));
    BuildGuides(root, screen);
    // Opens at the foot of the tower, where the first floors are. It comes last, when the content
    // is in place; the check covers a missing scroll view.
    if (ScrollRect* scroll = screen->scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
    return root;
}

// Has to run before either template is instantiated. MallEntrance calls it only when the screen's
// template is still unknown, and the menu's templates are registered along with it.
void MallScreen::Register() {
    Resources::Register(std::string(kTemplate), [](GameObject* parent) { return Build(parent); });
    Resources::Register(std::string(kTouchTemplate), [](GameObject* parent) { return BuildTouch(parent); });
    UIMenu::Register();
}
