/*
 * Builds the object tree of one floor and hands its parts to the Floor component through that
 * component's public refs. Register ties Build to the template path, and Build makes the root and
 * component first, then the slab, boards, open buttons and barrier views. Child order matters,
 * since later children lie over earlier ones. The buttons only forward taps to Floor, and most
 * labels start empty, to be filled through the stored refs.
 */
#include "game/mall/simulation/FloorTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/MallViews.h"

using namespace engine;

namespace {

constexpr float kStoreX = 670;

// The lambdas capture the raw floor pointer, which is a component of the same root the buttons
// hang under. Floor is also passed as the buttons' owner.
void BuildOpenButtons(Floor* floor, GameObject* root) {
    Button* cash = MallViews::Button(root, "button_primary", "ButtonByCash", {kStoreX - 90, -10}, {200, 110}, floor,
                                     [floor] { floor->OnButtonOpenByCashTaped(); });
    floor->textCashLabel = Ref<Text>(MallViews::Label(cash->gameObject(), "Open", {0, 26}, {180, 40}, Text::kBodySize));
    floor->textCashLabel->gameObject()->SetName("Text");
    // Icons take no raycasts, so a tap on the picture still reaches the button beneath it.
    UiBuilder::Sprite("icon_cash", cash->gameObject(), {-64, -20}, {34, 34})->SetRaycastTarget(false);
    floor->textCashPrice = Ref<Text>(MallViews::Label(cash->gameObject(), "", {16, -20}, {140, 40}, Text::kBodySize));
    floor->textCashPrice->gameObject()->SetName("TextPrice");
    floor->buttonByCash = Ref<Button>(cash);

    Button* coin = MallViews::Button(root, "button_secondary", "ButtonByCoin", {kStoreX + 130, -10}, {170, 110}, floor,
                                     [floor] { floor->OnButtonOpenByCoinTaped(); });
    UiBuilder::Sprite("icon_coin", coin->gameObject(), {-50, 0}, {40, 40})->SetRaycastTarget(false);
    floor->textOpenByCoins = Ref<Text>(MallViews::Label(coin->gameObject(), "", {18, 0}, {110, 44}, Text::kBodySize));
    floor->textOpenByCoins->gameObject()->SetName("TextPrice");
    floor->buttonByCoin = Ref<Button>(coin);
}

// The barrier covers the whole floor, open buttons included, while it stands.
void BuildBarrier(Floor* floor, GameObject* root) {
    // ButtonRemove and ButtonCanNotRemove share the same place and size, so they are alternatives:
    // Floor gets a ref to each and should have one active at a time. Each has its own price and
    // time labels, so both pairs need filling.
    GameObject* view = UiBuilder::Sliced("mall_barrier", root, {kStoreX, 0}, {560, 300}, "RemoveBarriers")->gameObject();
    Button* remove = MallViews::Button(view, "button_primary", "ButtonRemove", {120, -40}, {240, 110}, floor,
                                       [floor] { floor->OnButtonRemoveBarrierTaped(); });
    floor->textCashs = Ref<Text>(MallViews::Label(remove->gameObject(), "", {14, 20}, {200, 40}, Text::kBodySize));
    floor->textTimes = Ref<Text>(MallViews::Label(remove->gameObject(), "", {14, -24}, {200, 36}, Text::kSmallSize));
    UiBuilder::Sprite("icon_cash", remove->gameObject(), {-90, 20}, {34, 34})->SetRaycastTarget(false);
    // The empty handler makes a tap on the gray button do nothing.
    Button* gray = MallViews::Button(view, "button_disabled", "ButtonCanNotRemove", {120, -40}, {240, 110}, floor, [] {});
    floor->textGrayCashs = Ref<Text>(MallViews::Label(gray->gameObject(), "", {14, 20}, {200, 40}, Text::kBodySize));
    floor->textGrayTimes = Ref<Text>(MallViews::Label(gray->gameObject(), "", {14, -24}, {200, 36}, Text::kSmallSize));
    UiBuilder::Sprite("icon_lock", view, {-190, 20}, {100, 100})->SetRaycastTarget(false);
    floor->removeBarriers = view->ref();
    floor->buttonRemoves = remove->gameObject()->ref();
    floor->buttonCanNotRemoves = gray->gameObject()->ref();
    // Both barrier views start hidden, so a new floor shows neither until one is activated through
    // its ref.
    view->SetActive(false);

    // The waiting view has the same place and size as the barrier view, so it stands in for it
    // once the wait begins. It holds the countdown and the two ways to shorten the wait.
    GameObject* wait = UiBuilder::Sliced("mall_barrier", root, {kStoreX, 0}, {560, 300}, "UnblockByVideos")->gameObject();
    UiBuilder::Sprite("icon_clock", wait, {-200, 40}, {80, 80})->SetRaycastTarget(false);
    floor->countDownSliders = Ref<Slider>(MallViews::Bar(wait, "CountDown", {0, 40}, {300, 30}));
    floor->textLeftTime = Ref<Text>(MallViews::Label(wait, "", {0, 90}, {300, 40}, Text::kBodySize));
    Button* coins = MallViews::Button(wait, "button_secondary", "ButtonCoins", {-90, -70}, {190, 100}, floor,
                                      [floor] { floor->OnButtonUnblockByCoinTaped(); });
    UiBuilder::Sprite("icon_coin", coins->gameObject(), {-56, 0}, {40, 40})->SetRaycastTarget(false);
    floor->textUnBlockCoins = Ref<Text>(MallViews::Label(coins->gameObject(), "", {20, 0}, {120, 44}, Text::kBodySize));
    Button* video = MallViews::Button(wait, "button_primary", "ButtonVideo", {120, -70}, {190, 100}, floor,
                                      [floor] { floor->OnButtonVideoTaped(); });
    MallViews::Label(video->gameObject(), "-30m", {0, 0}, {170, 44}, Text::kBodySize);
    floor->unblockByVideos = wait->ref();
    wait->SetActive(false);
}

} // namespace

GameObject* FloorTemplate::Build(GameObject* parent) {
    GameObject* root = MallViews::Node("Floor", parent, {0, 0}, {1340, 314});
    // With the pivot at the left edge and half height, x runs from the left side and y from the
    // middle. So kStoreX, 670, is the centre of the 1340 width, and the slab at -150 with height
    // 14 ends at -157, the floor's lower edge.
    root->transform().SetPivot({0, 0.5f});
    auto* floor = root->AddComponent<Floor>();
    UiBuilder::Sprite("mall_floor_slab", root, {kStoreX, -150}, {600, 14}, "Slab")->SetRaycastTarget(false);
    for (int i = 0; i < 3; ++i) {
        // The boards sit at y 90, 0 and -90. At 80 high they leave gaps of 10, and blocksArray
        // holds them from top to bottom.
        Image* board = UiBuilder::Sprite("mall_board", root, {kStoreX, 90.0f - 90.0f * static_cast<float>(i)}, {560, 80},
                                         "Block" + std::to_string(i));
        board->SetRaycastTarget(false);
        floor->blocksArray.push_back(board->gameObject()->ref());
    }
    // The open buttons are built before the barrier, so that the barrier views come later among
    // the children and cover them.
    BuildOpenButtons(floor, root);
    BuildBarrier(floor, root);
    return root;
}

// FloorStoreOpenMananger instantiates by the same path, "Floor", so this must run before it needs
// a view that the pool can't supply.
void FloorTemplate::Register() { Resources::Register(kPath, Build); }
