/*
 * Builds the level view's object tree in code and hands its parts to the components that use them.
 * Build makes the view inactive, adds the board and its piles, then the score HUD, the level HUD,
 * the stock counter, the mascot, the input gate and the celebration, and activates the view last.
 * The helpers store references straight into the board or the controller they are given. Wire
 * joins the star bar to the HUD, so it runs after both exist.
 */
#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/ViewGameController.h"
#include "game/cardgame/board/BoardRules.h"
#include "game/cardgame/board/CardTemplate.h"
#include "game/cardgame/board/FireworksCtrl.h"
#include "game/cardgame/board/GameCharacter.h"
#include "game/cardgame/board/GameUIController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelScoreHudTemplate.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/StarProgress.h"
#include "game/cardgame/board/StockCounter.h"

using engine::GameObject;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// The stock and open-pile positions serve both the card anchors and the empty slots, and the stock
// counter is placed from the stock's, so a change here moves them together.
constexpr Vec2 kStockAnchor{-60, -470};
constexpr Vec2 kOpenPileAnchor{110, -470};
constexpr Vec2 kMatchedAnchor{290, -470};

// The position is local to the parent. It matches the slots, which hang directly on the view, only
// while Board and the pile roots stay at their parents' origin.
GameObject* Anchor(const char* name, GameObject* parent, Vec2 pos) {
    GameObject* a = GameObject::Create(name, parent);
    a->transform().SetLocalPosition({pos.x, pos.y, 0});
    return a;
}

void BuildBoard(GameObject* view, SolitaireMatch& board) {
    GameObject* root = GameObject::Create("Board", view);
    board.rootTable = GameObject::Create("RootTable", root)->ref();
    board.rootLeft = GameObject::Create("RootLeft", root)->ref();
    board.transformLeftStartPos = Anchor("LeftStartPos", board.rootLeft.Get(), kStockAnchor)->ref();
    // Names count from 1 and the arrays from 0, so index 0 is RootReserve1. Both piles start at
    // the same open-pile anchor.
    for (int i = 0; i < 2; ++i) {
        GameObject* pile = GameObject::Create("RootReserve" + std::to_string(i + 1), root);
        board.rootReserves[i] = pile->ref();
        board.transformReservesStartPoss[i] = Anchor("ReserveStartPos", pile, kOpenPileAnchor)->ref();
    }
    board.rootMatched = GameObject::Create("RootMatched", root)->ref();
    board.transformMatchEndPos = Anchor("MatchEndPos", board.rootMatched.Get(), kMatchedAnchor)->ref();
    // Slots drawn under the stock and the open pile, so an empty pile still shows where it is.
    for (Vec2 at : {kStockAnchor, kOpenPileAnchor})
        UiBuilder::Sprite("card_slot", view, at, {98, 138}, "PileSlot")->SetRaycastTarget(false);
}

// Declared ahead because BuildGate calls it before its definition.
engine::Canvas* Layer(GameObject* obj, const char* layer, int order);

void BuildGate(GameObject* view, SolitaireMatch& board) {
    GameObject* layer = UiBuilder::Stretched("Gate", view);
    // Order 100 places the gate above the HUD (0) and the stock counter (1), which use the same
    // sorting layer.
    Layer(layer, "BottomUI", 100);
    auto* mask = UiBuilder::Sprite("", layer, {0, 0}, {720, 1280}, "GuideMask");
    mask->SetColor(engine::Color::Black(0.7f));
    // The dark mask lets taps through; taking them is left to the catcher below.
    mask->SetRaycastTarget(false);
    board.guideMask = engine::Ref<engine::Image>(mask);
    auto* catcher = UiBuilder::Sprite("", layer, {0, 0}, {720, 1280}, "ButtonCatchAll");
    // Fully transparent, so the gate can be there without being seen. Unlike the mask it keeps its
    // raycast target, because its button has to receive the taps.
    catcher->SetColor(engine::Color(0, 0, 0, 0));
    auto* button = catcher->gameObject()->AddComponent<engine::Button>();
    board.buttonCatchAll = engine::Ref<engine::Button>(button);
}

// Gives the object a canvas of its own, whose override makes it sort by this layer and order
// instead of those of the view's canvas.
engine::Canvas* Layer(GameObject* obj, const char* layer, int order) {
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(layer);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return canvas;
}

// The level number, the countdown and below them the settings button, left of the score band
// (the coin bonus bar takes the upper right); the HUD answers for the stars through the star bar.
RovuvazodOdudiRuzo::GameUIController* BuildHud(GameObject* view) {
    GameObject* hud = UiBuilder::Stretched("Hud", view);
    Layer(hud, "BottomUI", 0);
    auto* controller = hud->AddComponent<RovuvazodOdudiRuzo::GameUIController>();
    // Read once while building, so the current level has to be set before the view is built; the
    // controller gets no reference to this label.
    const int level = LevelDataManager::Instance().CurrentLevel();
    UiBuilder::Outlined(UiBuilder::Label(hud, "Level " + std::to_string(level), {-262, 614}, {180, 40},
                                         engine::Text::kSmallSize, engine::PaletteRole::TextOnButton))
        ->gameObject()->SetName("LevelLabel");
    UiBuilder::Sprite("icon_clock", hud, {-310, 506}, {32, 32})->SetRaycastTarget(false);
    auto* time = UiBuilder::Outlined(
        UiBuilder::Label(hud, "", {-250, 506}, {100, 36}, engine::Text::kSmallSize, engine::PaletteRole::TextOnButton));
    time->gameObject()->SetName("LeftTime");
    // The label starts blank; the controller receives it here to write the countdown.
    controller->textLeftTime = engine::Ref<engine::Text>(time);
    // Centred at -286 and 88 wide, the button spans -330 to -242, which leaves 30 units to the
    // canvas edge at -360.
    auto* gear = UiBuilder::Sprite("button_secondary", hud, {-286, 430}, {88, 88}, "ButtonSetting");
    // The icon covers the middle of the button, so it must not take the taps meant for it.
    UiBuilder::Sprite("icon_gear", gear->gameObject(), {0, 0}, {52, 52})->SetRaycastTarget(false);
    auto* button = gear->gameObject()->AddComponent<engine::Button>();
    // The handler holds a Ref rather than the raw pointer, so a tap does nothing once the
    // controller is gone.
    engine::Ref<RovuvazodOdudiRuzo::GameUIController> hudRef(controller);
    button->onClick.Add(controller, [hudRef] {
        if (auto* h = hudRef.Get()) h->OnButtonSettingTadped();
    });
    return controller;
}

// The star bar tells the HUD the stars reached and starts over with each level.
void Wire(GameObject* view, RovuvazodOdudiRuzo::GameUIController& hud) {
    // Finds only a bar already in the tree, so the score HUD must be built first. The view is
    // still inactive here, hence the true. Without a bar, neither handler is added.
    if (auto* bar = view->GetComponentInChildren<StarProgress>(true)) {
        engine::Ref<StarProgress> barRef(bar);
        // The answer goes back through the int reference the HUD passes in.
        hud.askStarCount.Add(bar, [barRef](int& stars) { stars = barRef->starCount; });
        hud.actionLevelStarted.Add(bar, [barRef] { barRef->Reset(); });
    }
}

void BuildStockCounter(GameObject* view, Vec2 at) {
    GameObject* root = UiBuilder::Box("StockCounter", view, at, {56, 40});
    // One step above the HUD's order of 0, so the badge sorts over it.
    Layer(root, "BottomUI", 1);
    UiBuilder::Sliced("panel_inset", root, {0, 0}, {56, 40}, "Badge")->SetRaycastTarget(false);
    auto* counter = root->AddComponent<StockCounter>();
    counter->text = engine::Ref<engine::Text>(UiBuilder::Outlined(
        UiBuilder::Label(root, "", {0, 0}, {56, 40}, engine::Text::kSmallSize, engine::PaletteRole::TextOnButton)));
}

// The celebration over the table; hidden until a cleared table shows it.
void BuildCelebration(GameObject* view) {
    GameObject* show = UiBuilder::Stretched("Fireworks", view);
    // The bursts are children of one object, which also carries the controller, so they can be
    // shown and hidden together.
    for (Vec2 at : {Vec2{-180, 260}, Vec2{170, 380}, Vec2{0, 120}})
        UiBuilder::Sprite("mall_fireworks", show, at, {300, 220}, "Burst")->SetRaycastTarget(false);
    show->AddComponent<FireworksCtrl>();
}

void BuildMascot(GameObject* view) {
    GameObject* mascot = UiBuilder::Box("GameCharacter", view, {270, -450}, {120, 120});
    auto* skeleton = GameObject::Create("Skeleton", mascot)->AddComponent<engine::SkeletonAnimation>();
    // The clips are defined before the character is given the skeleton, so it never holds one
    // without them.
    GameCharacter::DefineClips(*skeleton);
    engine::Image* body = UiBuilder::Sprite(GameCharacter::PoseSpriteFor(""), mascot, {0, 0}, {120, 120}, "Body");
    body->SetRaycastTarget(false);
    auto* character = mascot->AddComponent<GameCharacter>();
    character->saCharacter = engine::Ref<engine::SkeletonAnimation>(skeleton);
    character->body = engine::Ref<engine::Image>(body);
}

} // namespace

// Registers the card template along with the view, so one call covers both.
void ViewSolitaireMatchTemplate::Register() {
    CardTemplate::Register();
    engine::Resources::Register(kName, Build);
}

GameObject* ViewSolitaireMatchTemplate::Build(GameObject* parent) {
    GameObject* view = UiBuilder::Stretched(kName, parent);
    // Built inactive, so the board deals and the HUD starts only once every reference is set.
    view->SetActive(false);
    // The view itself sorts in the Background layer; the HUD, the stock counter and the gate leave
    // it through canvases of their own in BottomUI.
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Background");
    view->AddComponent<ViewGameController>();
    UiBuilder::Stretched("Felt", view)->SetActive(true);
    UiBuilder::Sprite("bg_felt", view->FindChild("Felt"), {0, 0}, {720, 1280}, "FeltImage")->SetRaycastTarget(false);
    GameObject* boardObj = GameObject::Create("SolitaireMatch", view);
    auto* board = boardObj->AddComponent<SolitaireMatch>();
    BoardRules::AddTo(boardObj);
    BuildBoard(view, *board);
    LevelScoreHudTemplate::Build(view, *board);
    Wire(view, *BuildHud(view));
    // Works out to (-140, -410), up and to the left of the stock's anchor at (-60, -470).
    BuildStockCounter(view, {kStockAnchor.x - 80, kStockAnchor.y + 60});
    BuildMascot(view);
    BuildGate(view, *board);
    BuildCelebration(view);
    view->SetActive(true);
    return view;
}
