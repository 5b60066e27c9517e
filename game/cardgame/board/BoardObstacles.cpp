/*
 * Carries out the special-card rules on the board's tableCards by changing the flags in the card
 * models and refreshing the cards' look. Merges run as coroutines that register both cards with
 * BoardMotion, wait for the slide and then change models and lists. A finished suit-fill merge
 * starts a triangle scan, and a scan that found pairs starts another, so one move can set off a
 * chain. Undo records are pushed as the changes happen, which makes the order of calls the order
 * on the undo stack.
 */
#include "game/cardgame/board/BoardObstacles.h"

#include <algorithm>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/cardgame/board/BoardMotion.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/KindFillRule.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

using engine::Ref;
using engine::Tweens;
using engine::WaitForSeconds;

namespace {

constexpr float kScanStep = 0.005f;
// The lower half leaves the table a moment after it has landed on the upper one.
constexpr float kTriangleLeaveDelay = 0.02f;

CardModel& ModelOf(CardController& card) { return *card.Model(); }

} // namespace

SolitaireMatch& BoardObstacles::Board() const { return *gameObject()->GetComponent<SolitaireMatch>(); }

BoardMotion& BoardObstacles::Motion() const { return *gameObject()->GetComponent<BoardMotion>(); }

void BoardObstacles::Awake() {
    // Every draw grows the leaves back by a layer.
    Board().actionDrawMoving.Add(this, [this] { ChangeLeavesCards(true); });
}

// ---- Suit-fill ----

bool BoardObstacles::CheckKindCardMerge(CardController* tapped) {
    CardController* selected = Board().currentSelectCard.Get();
    if (!selected || !tapped || selected == tapped) return false;
    const auto merge = KindFillRule::Find(*selected->Model(), *tapped->Model());
    if (!merge) return false;
    // The rule decides which card stays. The other one slides onto it, whichever of the two was
    // tapped last.
    CardController* target = merge->targetIsFirst ? selected : tapped;
    CardController* moving = merge->targetIsFirst ? tapped : selected;
    // Pushed before the merge runs, so records of triangle merges that its later scan finds land
    // above it. The moving card is listed first, the target second.
    SolitaireMatchUndo record(UserAction::KindCardMerge);
    record.listCards = {Ref<CardController>(moving), Ref<CardController>(target)};
    record.param = static_cast<int>(merge->top);
    SolitaireMatchUndo::Push(std::move(record));
    StartCoroutine(KindMerge(Ref<CardController>(moving), Ref<CardController>(target), merge->top,
                             merge->targetIsFirst ? 0.1f : 0.01f));
    return true;
}

engine::Coroutine BoardObstacles::KindMerge(Ref<CardController> movingRef, Ref<CardController> targetRef, CardTop top,
                                            float triangleWait) {
    BoardMotion& motion = Motion();
    // Marking both cards keeps them from taking taps and holds off undo and Settled until the
    // merge is over.
    motion.Begin(movingRef.Get(), BoardMotion::Kind::Merge);
    motion.Begin(targetRef.Get(), BoardMotion::Kind::Merge);
    {
        CardController& moving = *movingRef;
        const CardController& target = *targetRef;
        moving.SetSortingOrder(100);
        const engine::Vec2 to = target.Model()->pos;
        Tweens::DOLocalMove(moving.transform(), {to.x, to.y, 0}, kMergeSeconds);
        Tweens::DOLocalRotate(moving.transform(), target.transform().localRotation(), kMergeSeconds);
    }
    co_await WaitForSeconds(kMergeSeconds);
    // Either card may have been destroyed during the wait, so both references are looked up again
    // before use.
    CardController* moving = movingRef.Get();
    CardController* target = targetRef.Get();
    if (moving && target) {
        moving->gameObject()->SetActive(false);
        CardModel& into = ModelOf(*target);
        // The target stays in its place and becomes the moving card in suit and number, losing the
        // top that asked for the fill.
        into.cardKind = moving->Model()->cardKind;
        into.number = moving->Model()->number;
        into.Set(top, false);
        target->RefreshContent();
        SolitaireMatch& board = Board();
        const bool fromOpenPile = moving->Model()->location == CardLocation::Reserve1;
        SolitaireMatch::Erase(fromOpenPile ? board.reserveCards[0] : board.tableCards, moving);
        board.StartCoroutine(board.RefreshTableFaceUp(0));
        // The scan is counted before the two End calls below, so Settled does not turn true
        // between the merge and the scan that follows it.
        CheckTriangleMerge(triangleWait);
    }
    motion.End(movingRef.Get());
    motion.End(targetRef.Get());
}

// ---- Triangles ----

void BoardObstacles::CheckTriangleMerge(float time) {
    // Counted here and not in the coroutine, so the board is unsettled during the waiting time
    // too.
    Motion().BeginScan();
    StartCoroutine(TriangleScan(time));
}

engine::Coroutine BoardObstacles::TriangleScan(float time) {
    co_await WaitForSeconds(time);
    std::vector<Ref<CardController>> uppers, lowers;
    if (Board().haveTriangleCards) {
        // From the top of the table down, one card a step; the list may change meanwhile.
        const SolitaireMatch::CardList cards = Board().tableCards;
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
            CardController* card = it->Get();
            // The loop walks a copy over many steps, so each card is checked against the live
            // table; it may have left or begun a motion since the copy was made.
            if (card && !Motion().IsBusy(card) && SolitaireMatch::Contains(Board().tableCards, card) &&
                Board().IsTableCardTapable(*card)) {
                if (card->Model()->Has(CardTop::UpperTriangle)) uppers.push_back(*it);
                if (card->Model()->Has(CardTop::LowerTriangle)) lowers.push_back(*it);
            }
            co_await WaitForSeconds(kScanStep);
        }
    }
    // Halves pair up in the order found. Three uppers and two lowers give two merges, and the
    // third upper is left for a later scan.
    const std::size_t pairs = std::min(uppers.size(), lowers.size());
    for (std::size_t k = 0; k < pairs; ++k) {
        if (!uppers[k] || !lowers[k]) continue;
        StartCoroutine(MergeToTriangleCards(uppers[k], lowers[k]));
        // A merge after the stack was emptied (a booster, a turnover) belongs to no move.
        if (!SolitaireMatchUndo::IsEmpty()) {
            SolitaireMatchUndo record(UserAction::TriangleMerge);
            record.listCards = {lowers[k], uppers[k]};
            SolitaireMatchUndo::Push(std::move(record));
        }
    }
    if (pairs > 0) {
        co_await WaitForSeconds(kScanStep);
        // The next scan looks 0.555 seconds after the merges began, and they need 0.52, so the
        // halves have left the table by then. It is counted before EndScan below: the count goes
        // from 1 to 2 and back to 1 without touching zero.
        CheckTriangleMerge(kTriangleRescan);
    }
    Motion().EndScan();
}

engine::Coroutine BoardObstacles::MergeToTriangleCards(Ref<CardController> upperRef, Ref<CardController> lowerRef) {
    BoardMotion& motion = Motion();
    motion.Begin(upperRef.Get(), BoardMotion::Kind::Merge);
    motion.Begin(lowerRef.Get(), BoardMotion::Kind::Merge);
    const int lowerOrder = lowerRef->SortingOrder();
    {
        CardController& lower = *lowerRef;
        // Drawn over the upper half it slides onto.
        lower.gameObject()->SetAsLastSibling();
        // The order is raised, not lowered: a lower half at 3 over an upper at 7 gets 8, while one
        // at 12 keeps 12.
        lower.SetSortingOrder(std::max(lower.SortingOrder(), upperRef->SortingOrder() + 1));
        Tweens::DOLocalMove(lower.transform(), upperRef->transform().localPosition(), kMergeSeconds)
            .SetEase(engine::Ease::Linear);
    }
    co_await WaitForSeconds(kMergeSeconds);
    if (CardController* upper = upperRef.Get()) {
        // The upper half stays as the whole card by losing its flag. The lower one is hidden and
        // taken off the list but not destroyed, so an undo can show it again.
        upper->Model()->Set(CardTop::UpperTriangle, false);
        upper->RefreshContent();
    }
    if (CardController* lower = lowerRef.Get()) {
        lower->gameObject()->SetActive(false);
        lower->SetSortingOrder(lowerOrder); // as it was, should an undo bring it back
    }
    co_await WaitForSeconds(kTriangleLeaveDelay);
    SolitaireMatch& board = Board();
    // Off the list before the face-up refresh starts, so the refresh does not find the hidden half
    // on the table.
    SolitaireMatch::Erase(board.tableCards, lowerRef.Get());
    board.StartCoroutine(board.RefreshTableFaceUp(0));
    motion.End(upperRef.Get());
    motion.End(lowerRef.Get());
}

// ---- Letters and vines ----

void BoardObstacles::RemoveOneLetter(CardTop letter) {
    // Opens the first matching letter in table order and stops, so one call opens at most one.
    // With none left nothing changes and no record is pushed.
    for (auto& ref : Board().tableCards) {
        CardController* card = ref.Get();
        if (!card || !card->Model()->Has(letter)) continue;
        card->Model()->Set(letter, false);
        card->RefreshContent();
        SolitaireMatchUndo record(letter == CardTop::Letter ? UserAction::LetterOpen : UserAction::LetterRedOpen);
        record.listCards = {ref};
        SolitaireMatchUndo::Push(std::move(record));
        return;
    }
}

void BoardObstacles::CheckVineRemove() {
    FreeVines(CardTop::MossGreen, CardTop::VineGreen);
    FreeVines(CardTop::MossRed, CardTop::VineRed);
}

void BoardObstacles::FreeVines(CardTop moss, CardTop vine) {
    const auto& table = Board().tableCards;
    const auto has = [&table](CardTop top) {
        return std::any_of(table.begin(), table.end(), [top](const auto& c) { return c && c->Model()->Has(top); });
    };
    // Vines wait until the last moss of their colour is gone. Three green vines with one green
    // moss on the table stay; without it all three open together. Leaving early when there is no
    // vine also avoids an empty undo record.
    if (!has(vine) || has(moss)) return;
    // One record holds all the freed cards, so they go back together.
    SolitaireMatchUndo record(vine == CardTop::VineGreen ? UserAction::VineGreenRemove : UserAction::VineRedRemove);
    for (const auto& ref : table) {
        if (!ref || !ref->Model()->Has(vine)) continue;
        ref->Model()->Set(vine, false);
        ref->RefreshContent();
        record.listCards.push_back(ref);
    }
    SolitaireMatchUndo::Push(std::move(record));
}

// ---- Leaves ----

void BoardObstacles::ChangeLeavesCards(bool bAdd) {
    for (auto& ref : Board().tableCards) {
        CardController* card = ref.Get();
        if (!card || !card->Model()->Has(CardTop::Leaves)) continue;
        if (bAdd) card->TryAddLeaves();
        else card->TrySubtractLeaves();
    }
}

void BoardObstacles::TryUndoLeavesCards() {
    for (auto& ref : Board().tableCards)
        if (ref && ref->Model()->Has(CardTop::Leaves)) ref->TryUndoLeaves();
}

// ---- Leaving the table ----

void BoardObstacles::CheckSpecialCardRemove(CardController* card) {
    if (!card) return;
    CardModel& model = ModelOf(*card);
    // The keys are used before the loop below clears their flags; after it these tests would find
    // nothing.
    if (model.Has(CardTop::RemoveLetter)) RemoveOneLetterFromTable();
    if (model.Has(CardTop::RemoveLetterRed)) RemoveOneLetterRedFromTable();
    if (model.Has(CardTop::Bandage)) card->RemoveBandage();
    // Clearing moss here does not free the vines. That takes a call of CheckVineRemove, which
    // ResolvePair makes once both cards have been dealt with.
    for (CardTop top : {CardTop::MossGreen, CardTop::MossRed, CardTop::RemoveLetter, CardTop::RemoveLetterRed,
                        CardTop::Leaves}) {
        if (!model.Has(top)) continue;
        model.Set(top, false);
        card->RefreshContent();
    }
}
