#pragma once
#include <array>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/DateTime.h"
#include "game/app/MonoSingleton.h"
#include "game/cardgame/board/CardController.h"

class LevelDataManager;
class StockAdditions;

// The board of one level, on the level view (created afresh for each level): the card views of
// the table, the stock, the open pile and the matched pile, the deal, the input gate and the
// stock draws. The selection, matching, obstacle, hint, undo, booster and score rules of the
// board live in components of their own on the same view; they reach the board through its
// piles and the hooks below, and the board calls them only through those hooks.
class SolitaireMatch : public MonoSingleton<SolitaireMatch> {
public:
    using CardList = std::vector<engine::Ref<CardController>>;

    static constexpr int kStockTopIndex = 200;
    static constexpr float kFirstFaceUpWait = 0.6f;

    // Set by the level view's template.
    engine::Ref<engine::GameObject> rootTable;
    engine::Ref<engine::GameObject> rootLeft;
    std::array<engine::Ref<engine::GameObject>, 2> rootReserves;
    engine::Ref<engine::GameObject> rootMatched;
    engine::Ref<engine::GameObject> transformLeftStartPos;
    std::array<engine::Ref<engine::GameObject>, 2> transformReservesStartPoss;
    engine::Ref<engine::GameObject> transformMatchEndPos;
    engine::Ref<engine::Image> guideMask;
    engine::Ref<engine::Button> buttonCatchAll;

    // The piles. A card is in at most one of them; its model's location names the pile, except
    // that a matched card keeps the location it had before its match.
    CardList tableCards;
    CardList leftCards;                  // element 0 is the top, the card to draw
    std::array<CardList, 2> reserveCards; // [0] is the open pile, top last; [1] stays empty
    CardList matchedCards;
    engine::Ref<CardController> currentSelectCard;

    bool canTip = true;
    DateTime lastAcionTime;
    bool isFinish = false;
    bool haveTriangleCards = false;
    int leftCardSpace = 5;
    CardList tipsCards;

    // Hooks for the board's other rules. Each handler is bound to its owner.
    // The deal is done: the table and the stock are filled and the pre-level steps begin.
    engine::Action<> actionDealt;
    // A tap picked a table card (whatever its state): selection and matching decide.
    engine::Action<CardController*> actionTableCardTapped;
    // A card is to be selected: the open pile's top after a tap on the open pile.
    engine::Action<CardController*> actionSelect;
    // A tap hit no card that takes taps; the pointer in window pixels from the bottom-left.
    engine::Action<engine::Vec2> actionEmptyTapped;
    // Every frame while the board responds and no panel shows, before a tap is looked at.
    engine::Action<> actionFrame;
    // A stock draw begins (before the card moves): hints and undo react.
    engine::Action<> actionDrawStarted;
    // The drawn card is on its way, after the hints have looked at the table as it was: the
    // leaves grow back.
    engine::Action<> actionDrawMoving;
    // A drawn card has landed on the open pile.
    engine::Action<CardController*> actionDrawLanded;
    // A turnover card was used.
    engine::Action<> actionTurnoverUsed;
    // A draw or a turnover has finished and the board responds again: the dead-end check runs.
    engine::Action<> actionStockSettled;
    // 2 s after the first face-up refresh starts: the in-level tutorial may show its step.
    engine::Action<> actionCheckGuide;
    // The level could not be dealt (its file is missing or unusable).
    static inline engine::Action<int> actionSetUpFailed;

    // The input gate: while false a full-screen button swallows every tap.
    bool CanGameResponse() const { return canGameResponse; }
    void SetCanGameResponse(bool value);
    LevelDataManager& LevelDataMngr() const;

    // The booster steps that add cards to the stock; run only while `owner` lives.
    void SetStockAdditions(engine::Component* owner, StockAdditions* additions);

    engine::Coroutine AddPreBoostersCoroutine(bool isUserJoker, bool isUserAdd3, int turnOverCount);
    engine::Coroutine RefreshFaceUp(float waitTime);
    engine::Coroutine RefreshTableFaceUp(float waitTime);
    void RefreshFaceUpRightNow();
    // No table card of a higher index overlaps it.
    bool IsTableCardTapable(const CardController& card) const;

    // The stock and the open pile.
    void OnButtonLeftToRerversTaped();
    void OnButtonReserve1Taped();
    engine::Coroutine ReserverCardsToLeftCardsCoroutine();
    void TopRerver1CardMoveUp();
    void LeftCardsGobackToTable(CardController* cardController);
    // Where stock card k lies.
    engine::Vec3 StockSlot(int k) const;
    engine::Vec3 OpenPileSlot() const;
    // Renumbers the stock's Index (and sorting order): card k gets 200 - k.
    void RenumberStock(bool sortingToo = true);
    void RenumberOpenPile();

    // A tap at a canvas point: picks the highest card under it and routes it.
    void TapAt(engine::Vec2 canvasPoint);
    // The card drawn highest under a canvas point, or none.
    CardController* PickCard(engine::Vec2 canvasPoint) const;

    // A card view from the pool "CardPool" under `parent`, showing `model`; none (logged) when
    // the pool gives none.
    CardController* TakeCard(engine::GameObject* parent, const std::shared_ptr<CardModel>& model, int index,
                             const char* name);

    // Whether `card` is in `list`.
    static bool Contains(const CardList& list, const CardController* card);
    static void Erase(CardList& list, const CardController* card);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetUp();
    // Runs on the view manager, which outlives this view.
    static engine::Coroutine BackToMap();
    void TearDown();
    void DealTable();
    void DealStock();
    int PreBoosterTurnovers(bool& addJoker, bool& add3) const;
    void FinishDraw(engine::Ref<CardController> card);
    void ShiftStock(int from, int places, float duration);
    bool AnyPanelShowing() const;

    bool canGameResponse = true;
    engine::Owner additionsOwner{engine::Ref<engine::Object>()};
    StockAdditions* stockAdditions = nullptr;
};
