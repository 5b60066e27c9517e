#include "game/cardgame/board/ViewSolitaireMatchTemplate.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/BoardRules.h"
#include "game/cardgame/board/CardTemplate.h"
#include "game/cardgame/board/LevelScoreHudTemplate.h"
#include "game/cardgame/board/SolitaireMatch.h"

using engine::GameObject;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kStockAnchor{-60, -470};
constexpr Vec2 kOpenPileAnchor{110, -470};
constexpr Vec2 kMatchedAnchor{290, -470};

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

void BuildGate(GameObject* view, SolitaireMatch& board) {
    GameObject* layer = UiBuilder::Stretched("Gate", view);
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("BottomUI");
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(100);
    auto* mask = UiBuilder::Sprite("", layer, {0, 0}, {720, 1280}, "GuideMask");
    mask->SetColor(engine::Color::Black(0.7f));
    mask->SetRaycastTarget(false);
    board.guideMask = engine::Ref<engine::Image>(mask);
    auto* catcher = UiBuilder::Sprite("", layer, {0, 0}, {720, 1280}, "ButtonCatchAll");
    catcher->SetColor(engine::Color(0, 0, 0, 0));
    auto* button = catcher->gameObject()->AddComponent<engine::Button>();
    board.buttonCatchAll = engine::Ref<engine::Button>(button);
}

} // namespace

void ViewSolitaireMatchTemplate::Register() {
    CardTemplate::Register();
    if (!engine::Resources::Has(kName)) engine::Resources::Register(kName, Build);
}

GameObject* ViewSolitaireMatchTemplate::Build(GameObject* parent) {
    GameObject* view = UiBuilder::Stretched(kName, parent);
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Background");
    UiBuilder::Stretched("Felt", view)->SetActive(true);
    UiBuilder::Sprite("bg_felt", view->FindChild("Felt"), {0, 0}, {720, 1280}, "FeltImage")->SetRaycastTarget(false);
    // The board's object starts inactive so the deal runs only once every reference is set.
    GameObject* boardObj = GameObject::Create("SolitaireMatch", view);
    boardObj->SetActive(false);
    auto* board = boardObj->AddComponent<SolitaireMatch>();
    BoardRules::AddTo(boardObj);
    BuildBoard(view, *board);
    LevelScoreHudTemplate::Build(view, *board);
    BuildGate(view, *board);
    boardObj->SetActive(true);
    return view;
}
