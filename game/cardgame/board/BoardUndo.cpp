/*
 * Turns an undo record back into card positions, flags and list entries. Board events push draw
 * records and open or close undo through a shared flag. Undo closes both undo and taps, pops one
 * record and hands it to the handler for its kind, which starts flights and counts them in moving.
 * Landing callbacks lower that count, finish the bookkeeping and call Settle, which reopens both
 * once nothing is in the air. Side-effect records end in ChainNext instead, which takes the next
 * record too. Some list changes happen at take-off and others at landing, so the order inside a
 * handler matters.
 */
#include "game/cardgame/board/BoardUndo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/cardgame/board/BoardHints.h"
#include "game/cardgame/board/BoardObstacles.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CoinBonus.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitareMatchScore.h"

using engine::Ref;
using engine::Tweens;
using engine::Vec3;

namespace {

// Body yaw in degrees: 0 shows the face, 180 the back.
constexpr float kFaceDown = 180;

Vec3 At(const CardModel& m) { return {m.pos.x, m.pos.y, 0}; }

// The table card's deal position (its cover order), or -1 for a card dealt to the stock.
int DealIndex(const CardModel* model) {
    const auto& dealt = LevelDataManager::Instance().talbleCardList;
    for (size_t i = 0; i < dealt.size(); ++i)
        if (dealt[i].get() == model) return static_cast<int>(i);
    return -1;
}

engine::GameObject* Obj(const Ref<engine::GameObject>& r) { return r.Get(); }

} // namespace

void BoardUndo::Bind(SolitaireMatch& b) {
    board = Ref<SolitaireMatch>(&b);
    b.actionDealt.Add(this, [] { SolitaireMatchUndo::Init(); });
    // Undo is closed from the start of a draw until its landing, because the record is pushed only
    // at the landing. An undo in between would take back the move before it.
    b.actionDrawStarted.Add(this, [] { SolitaireMatchUndo::SetCanDoUndo(false); });
    b.actionDrawLanded.Add(this, [](CardController*) {
        SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::TurnOneCard));
        SolitaireMatchUndo::SetCanDoUndo(true);
    });
    // Emptying the stack makes a turnover a point of no return: moves recorded before it can't be
    // taken back. The flag stays down until a later event, such as the stock settling, raises it.
    b.actionTurnoverUsed.Add(this, [] {
        SolitaireMatchUndo::SetCanDoUndo(false);
        SolitaireMatchUndo::Clear();
    });
    b.actionStockSettled.Add(this, [] { SolitaireMatchUndo::SetCanDoUndo(true); });
}

// Returns true once a record has been popped, while cards may still be flying. A record of a kind
// without a handler is used up as well, and also returns true.
bool BoardUndo::Undo() {
    SolitaireMatch* b = board.Get();
    if (!b || !SolitaireMatchUndo::CanUndoNow()) return false;
    if (auto* hints = b->GetComponent<BoardHints>()) hints->HideTips();
    b->lastAcionTime = DateTime::Now();
    // Closed before anything moves, so a second undo can't start on a half-restored board. From
    // here on each handler has to reach Settle, directly or from a landing, or undo and taps stay
    // shut.
    SolitaireMatchUndo::SetCanDoUndo(false);
    std::optional<SolitaireMatchUndo> record = SolitaireMatchUndo::Pop();
    if (!record) return false;
    b->SetCanGameResponse(false);
    switch (record->userAction) {
    case UserAction::MatchTwoCards: UndoPair(*record); break;
    case UserAction::TurnOneCard: UndoDraw(); break;
    case UserAction::TriangleMerge: UndoTriangleMerge(*record); break;
    case UserAction::LetterOpen: UndoFlags(*record, static_cast<int>(CardTop::Letter)); break;
    case UserAction::LetterRedOpen: UndoFlags(*record, static_cast<int>(CardTop::LetterRed)); break;
    case UserAction::VineGreenRemove: UndoFlags(*record, static_cast<int>(CardTop::VineGreen)); break;
    case UserAction::VineRedRemove: UndoFlags(*record, static_cast<int>(CardTop::VineRed)); break;
    case UserAction::KindCardMerge: UndoKindMerge(*record); break;
    default:
        engine::Log::Warning("BoardUndo: a record of kind " + std::to_string(static_cast<int>(record->userAction)) +
                             " cannot be undone");
        Settle();
        break;
    }
    return true;
}

// With two cards in the air, the first landing finds moving at 1 and returns here; the second
// finds 0 and reopens undo and taps.
void BoardUndo::Settle() {
    if (moving > 0) return;
    SolitaireMatchUndo::SetCanDoUndo(true);
    if (auto* b = board.Get()) b->SetCanGameResponse(true);
}

// Settle comes first because Undo closed the flag on entry and would refuse to run again. If the
// stack turns out to be empty, the board has already been given its taps back.
void BoardUndo::ChainNext() {
    Settle();
    Undo();
}

void BoardUndo::UndoPair(const SolitaireMatchUndo& record) {
    SolitaireMatch& b = *board;
    // The selection is dropped without tweens, so a lifted card doesn't stay picked on a board
    // that is about to change.
    if (auto* selected = b.currentSelectCard.Get()) {
        selected->UnselectRightNow();
        b.currentSelectCard.Reset();
    }
    // The fates stand in the same order as listCards: param belongs to the first card, paramSecond
    // to the second. The two cards of a pair may go back in different ways, for example one from
    // the stock and one from the matched pile.
    const int fates[2] = {record.param, record.paramSecond};
    for (size_t i = 0; i < 2 && i < record.listCards.size(); ++i) {
        CardController* card = record.listCards[i].Get();
        if (!card) continue;
        if (fates[i] == SolitaireMatchUndo::kFateBandageOff) {
            card->RestoreBandage();
            card->RefreshContent();
        } else if (fates[i] == SolitaireMatchUndo::kFateToStock) {
            StockCardBack(card);
        } else {
            CardMoveBack(card);
        }
    }
    // 0.61 s is just longer than the 0.6 s flight, so the cards covered again by the returned ones
    // are looked at after the landing.
    b.StartCoroutine(b.RefreshTableFaceUp(kMoveBack + 0.01f));
    if (auto* keeper = score.Get()) keeper->TakeBackLastMatch();
    TryUndoLeavesCards();
    if (auto* bonus = coinBonus.Get()) bonus->SubtractCombo();
    // Reopens the board here when nothing flies, as when both cards only get their bandage back.
    // Otherwise moving is above zero and the last landing does it.
    Settle();
}

void BoardUndo::CardMoveBack(CardController* card) {
    SolitaireMatch& b = *board;
    CardModel& m = *card->Model();
    SolitaireMatch::Erase(b.matchedCards, card);
    Ref<CardController> ref(card);
    // The model's location still names the pile the card was matched from, so it picks the way
    // home.
    if (m.location == CardLocation::Table) {
        card->gameObject()->SetParent(Obj(b.rootTable), true);
        m.isFaceUp = true;
        if (const int index = DealIndex(&m); index >= 0 && index != card->Index()) {
            // SetIndex also overwrites the sorting order. The old order is put back so that the
            // card keeps its drawing layer in flight; it takes its cover order at the landing.
            const int order = card->SortingOrder();
            card->SetIndex(index);
            card->SetSortingOrder(order);
        }
        Tweens::DOLocalRotate(card->transform(), -m.angle, 0.5f);
        card->TurnBody(0, 0.5f);
        // The card joins the table list at take-off, not at landing. Its index has to be right by
        // now, since the insert position depends on it.
        InsertOnTable(card);
        ++moving;
        Tweens::DOLocalMove(card->transform(), At(m), kMoveBack).SetTarget(this).OnComplete([this, ref] {
            // The count drops before the card is checked, so a card that is gone by now can't keep
            // the board locked.
            --moving;
            if (CardController* c = ref.Get()) c->SetSortingOrder(c->Index());
            Settle();
        });
    } else if (m.location == CardLocation::Reserve1) {
        card->gameObject()->SetParent(Obj(b.rootReserves[0]), true);
        card->TurnBody(0, 0.5f, kTurnBack);
        m.isFaceUp = true;
        // The card is counted in the open pile before OpenPileSlot is asked for the target, and
        // the slot is asked for again at the landing.
        b.reserveCards[0].push_back(ref);
        card->SetSortingOrder(static_cast<int>(b.reserveCards[0].size()));
        ++moving;
        Tweens::DOLocalMove(card->transform(), b.OpenPileSlot(), kMoveBack).SetTarget(this).OnComplete([this, ref] {
            --moving;
            SolitaireMatch* bb = board.Get();
            CardController* c = ref.Get();
            if (bb && c) {
                if (auto* anchor = bb->transformReservesStartPoss[0].Get()) anchor->SetAsLastSibling();
                // Writes the slot into the model too, so the model and the transform agree again
                // after the flight.
                c->SetPos(bb->OpenPileSlot());
                bb->RenumberOpenPile();
            }
            Settle();
        });
    }
}

void BoardUndo::StockCardBack(CardController* card) {
    SolitaireMatch& b = *board;
    CardModel& m = *card->Model();
    // The deal list, not the model's location, tells where the card came from: the location is
    // rewritten only when the turn ends.
    const int index = DealIndex(&m);
    SolitaireMatch::Erase(b.leftCards, card);
    // The card has already left the list, so a shift of 0 places closes the gap. With the top card
    // taken out, the former second card is now entry 0 and slides to slot 0.
    ShiftStock(0, 0, kTurnBack);
    Ref<CardController> ref(card);
    ++moving;
    if (index < 0) {
        // It came from the open pile: back on top of it.
        card->gameObject()->SetParent(Obj(b.rootReserves[0]), true);
        Tweens::DOLocalMove(card->transform(), b.OpenPileSlot(), kTurnBack);
    } else {
        card->gameObject()->SetParent(Obj(b.rootTable), true);
        Tweens::DOLocalMove(card->transform(), At(m), kTurnBack);
        Tweens::DOLocalRotate(card->transform(), -m.angle, kTurnBack);
    }
    // The turn lasts as long as the move, so its end stands for the landing and is the one tween
    // counted in moving.
    card->TurnBody(0, kTurnBack).SetTarget(this).OnComplete([this, ref, index] {
        --moving;
        SolitaireMatch* bb = board.Get();
        CardController* c = ref.Get();
        if (bb && c) {
            CardModel& model = *c->Model();
            model.isFaceUp = true;
            if (index < 0) {
                model.location = CardLocation::Reserve1;
                bb->reserveCards[0].push_back(ref);
                bb->RenumberOpenPile();
            } else {
                model.location = CardLocation::Table;
                // The index must be set before InsertOnTable, which sorts by it. It also gives the
                // card its cover order for drawing.
                c->SetIndex(index);
                InsertOnTable(c);
            }
        }
        Settle();
    });
}

// Slides the stock cards from entry from onwards to the slot places further on. Neither the list
// nor the sorting orders change.
void BoardUndo::ShiftStock(int from, int places, float duration) {
    SolitaireMatch& b = *board;
    for (int k = from; k < static_cast<int>(b.leftCards.size()); ++k)
        if (auto* c = b.leftCards[k].Get()) Tweens::DOLocalMove(c->transform(), b.StockSlot(k + places), duration);
}

void BoardUndo::InsertOnTable(CardController* card) {
    auto& table = board->tableCards;
    // Guards against a second entry for a card that is already on the table.
    if (SolitaireMatch::Contains(table, card)) return;
    // The table list stays in deal order, which is also its cover order.
    const auto at = std::find_if(table.begin(), table.end(), [card](const Ref<CardController>& c) {
        return c && c->Index() > card->Index();
    });
    // The card goes in front of the first one with a higher index: 3 put into 0, 2, 5 gives 0, 2,
    // 3, 5. With no higher index it goes to the end.
    table.insert(at, Ref<CardController>(card));
}

void BoardUndo::TryUndoLeavesCards() {
    if (auto* obstacles = board->GetComponent<BoardObstacles>()) obstacles->TryUndoLeavesCards();
}

void BoardUndo::UndoDraw() {
    SolitaireMatch& b = *board;
    auto& pile = b.reserveCards[0];
    // Only a selection in the open pile is dropped, since that pile is about to lose its top card.
    // A selected table card stays selected.
    if (auto* selected = b.currentSelectCard.Get(); selected && selected->Model()->location == CardLocation::Reserve1) {
        selected->UnselectRightNow();
        b.currentSelectCard.Reset();
    }
    TryUndoLeavesCards();
    CardController* top = pile.empty() ? nullptr : pile.back().Get();
    if (!top) {
        Settle();
        return;
    }
    pile.pop_back();
    top->SetSortingOrder(SolitaireMatch::kStockTopIndex);
    top->gameObject()->SetParent(Obj(b.rootLeft), true);
    Tweens::DOLocalJump(top->transform(), b.StockSlot(0), 20, 1, kTurnBack);
    for (int k = 0; k < static_cast<int>(b.leftCards.size()); ++k)
        if (auto* c = b.leftCards[k].Get()) {
            // The drawn card isn't in leftCards yet, so entry k moves to slot k + 1 and one layer
            // below the top card for each place. The insert at the landing makes the list match
            // these slots.
            Tweens::DOLocalMove(c->transform(), b.StockSlot(k + 1), kTurnBack);
            c->SetSortingOrder(SolitaireMatch::kStockTopIndex - 1 - k);
        }
    Ref<CardController> ref(top);
    ++moving;
    // The turn takes 11/30 s and the jump 1/3 s, so the card has reached its slot when the
    // callback files it in the stock.
    top->TurnBody(kFaceDown, 11.0f / 30.0f).SetTarget(this).OnComplete([this, ref] {
        --moving;
        SolitaireMatch* bb = board.Get();
        CardController* c = ref.Get();
        if (bb && c) {
            c->Model()->location = CardLocation::Left;
            c->SetFaceUp(false);
            // Uses the list size before the insert, which places the card after that many
            // siblings.
            c->gameObject()->SetSiblingIndex(static_cast<int>(bb->leftCards.size()));
            bb->leftCards.insert(bb->leftCards.begin(), ref);
        }
        Settle();
    });
}

// The record holds the lower triangle first and the upper one second. The upper card stayed in
// place and needs just its flag; the lower one was hidden and has to fly home.
void BoardUndo::UndoTriangleMerge(const SolitaireMatchUndo& record) {
    CardController* lower = record.listCards.size() > 0 ? record.listCards[0].Get() : nullptr;
    CardController* upper = record.listCards.size() > 1 ? record.listCards[1].Get() : nullptr;
    if (upper) {
        upper->Model()->Set(CardTop::UpperTriangle, true);
        upper->RefreshContent();
    }
    if (!lower) {
        ChainNext();
        return;
    }
    lower->Model()->Set(CardTop::LowerTriangle, true);
    lower->gameObject()->SetActive(true);
    lower->RefreshContent();
    InsertOnTable(lower);
    Ref<CardController> ref(lower);
    ++moving;
    Tweens::DOLocalMove(lower->transform(), At(*lower->Model()), kMergeBack)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this, ref] {
            --moving;
            if (CardController* c = ref.Get()) c->SetSortingOrder(c->Index());
            // The returned card may cover others again, so facing is worked out anew before the
            // next record is taken back.
            if (SolitaireMatch* bb = board.Get()) bb->StartCoroutine(bb->RefreshTableFaceUp(0));
            ChainNext();
        });
}

// Sets the given CardTop flag again on the record's cards. Nothing flies, so the next record
// follows at once.
void BoardUndo::UndoFlags(const SolitaireMatchUndo& record, int flag) {
    for (const auto& ref : record.listCards)
        if (CardController* c = ref.Get()) {
            c->Model()->Set(static_cast<CardTop>(flag), true);
            c->RefreshContent();
        }
    ChainNext();
}

// The mover comes first in the record and the target second. This merge is a move of its own, so
// it ends in Settle and doesn't chain to another record.
void BoardUndo::UndoKindMerge(const SolitaireMatchUndo& record) {
    CardController* mover = record.listCards.size() > 0 ? record.listCards[0].Get() : nullptr;
    CardController* target = record.listCards.size() > 1 ? record.listCards[1].Get() : nullptr;
    if (target) {
        // The suit-fill card is an empty card again: it had no number or suit of its own.
        CardModel& t = *target->Model();
        // param holds the CardTop flag that the merge took off the target.
        t.Set(static_cast<CardTop>(record.param), true);
        t.number = -1;
        t.cardKind = CardKind::invalid;
        target->RefreshContent();
    }
    TryUndoLeavesCards();
    if (!mover) {
        Settle();
        return;
    }
    mover->gameObject()->SetActive(true);
    Tweens::DOLocalRotate(mover->transform(), -mover->Model()->angle, kMergeBack);
    Ref<CardController> ref(mover);
    ++moving;
    // The model's location and position were left as they were before the merge, so they still
    // give the way home.
    const Vec3 home = mover->Model()->location == CardLocation::Reserve1 ? board->OpenPileSlot() : At(*mover->Model());
    Tweens::DOLocalMove(mover->transform(), home, kMergeBack)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this, ref] {
            --moving;
            SolitaireMatch* bb = board.Get();
            CardController* c = ref.Get();
            if (bb && c) {
                if (c->Model()->location == CardLocation::Reserve1) {
                    // Unlike in CardMoveBack, the lists get the card back at the landing, so the
                    // home slot above was worked out without it.
                    bb->reserveCards[0].push_back(ref);
                    c->SetSortingOrder(static_cast<int>(bb->reserveCards[0].size()) + 1);
                } else {
                    InsertOnTable(c);
                    c->SetSortingOrder(c->Index());
                    bb->StartCoroutine(bb->RefreshTableFaceUp(0));
                }
            }
            Settle();
        });
}
