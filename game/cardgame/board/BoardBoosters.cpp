/*
 * Adds cards to a running match and blasts cards off its table. Additions get a model, take a card
 * for it from the match, enter it in the stock or the reserve pile and animate it into place. The
 * fireworks block input, start one BombTableCard coroutine per target and unblock input at the end
 * unless the level is finished. The work is spread over timed waits during which the match can
 * change or go away, so the coroutines look up the board and the cards again after waiting. Bind
 * has to come first, since the match is reached through board.
 */
#include "game/cardgame/board/BoardBoosters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/cardgame/board/BoardHints.h"
#include "game/cardgame/board/BoardObstacles.h"
#include "game/cardgame/board/BoardSelection.h"
#include "game/cardgame/board/BoosterFirework.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelEnd.h"
#include "game/cardgame/board/LevelViewParts.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "game/cardgame/progression/BoosterModel.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vec3;
using engine::WaitForSeconds;

namespace {

// Seconds before the first card added to the stock and after each one.
constexpr float kStep = 0.1f;
// Seconds a card takes to travel to its slot.
constexpr float kArrive = 0.5f;
constexpr float kGrow = 0.8333333f;
constexpr float kFaceDown = 180;

// Does nothing while there is no audio manager.
void Play(const std::string& clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}

} // namespace

// Also hands this object to the match, which can then ask it for stock additions.
void BoardBoosters::Bind(SolitaireMatch& b) {
    board = Ref<SolitaireMatch>(&b);
    b.SetStockAdditions(this, this);
}

// UseFireworks asks this anew in later passes, so a card that was face down becomes a target once
// a blast has turned it up.
bool BoardBoosters::IsBlastable(const CardModel& m) {
    return m.isFaceUp && !m.IsTriangle() && !m.IsLetter() && !m.IsKindFillCard() && !m.IsVine();
}

// Builds a model without drawing on the level's own cards. The kind is set for a joker and
// otherwise keeps its default, and a joker alone starts face up.
std::shared_ptr<CardModel> BoardBoosters::StockModel(int cardType) const {
    auto m = std::make_shared<CardModel>();
    m->cardType = static_cast<CardType>(cardType);
    if (m->cardType == CardType::joker) m->cardKind = CardKind::joker;
    m->location = CardLocation::Left;
    m->scale = LevelDataManager::Instance().levelScale;
    m->isFaceUp = m->cardType == CardType::joker;
    return m;
}

void BoardBoosters::GrowIn(CardController& card) {
    // The full size has to be read before the scale is set to zero, or the card would grow to
    // nothing.
    const Vec3 size = card.transform().localScale();
    card.transform().SetLocalScale(0.0f);
    Tweens::DOScale(card.transform(), size, kGrow).SetEase(engine::Ease::OutBack);
}

engine::Coroutine BoardBoosters::AddCardsToLeftCardsCoroutine(int count) { return AddToStockBottom(count, false); }

engine::Coroutine BoardBoosters::AddTurnOverToLeftCardsCoroutine(int count) { return AddToStockBottom(count, true); }

// With turnover set the cards are made here by StockModel, otherwise they come from the level
// data. A count of zero adds nothing, though the first wait and, without turnover, the clearing of
// the undo history still happen.
engine::Coroutine BoardBoosters::AddToStockBottom(int count, bool turnover) {
    co_await WaitForSeconds(kStep);
    for (int i = 0; i < count; ++i) {
        SolitaireMatch& b = co_await engine::Alive(board);
        std::shared_ptr<CardModel> model =
            turnover ? StockModel(static_cast<int>(CardType::turnover)) : LevelDataManager::Instance().GetCardFromPair();
        // Without a model or a card this round adds nothing, but the loop goes on with the next
        // one.
        if (model) {
            model->isFaceUp = false;
            if (CardController* card = b.TakeCard(b.rootLeft.Get(), model, 0, "CardSolitaireMatch")) {
                // It comes in from beyond the left edge of the screen.
                const float x = -engine::Transform::kRootSize.x / 2 - 150;
                card->transform().SetLocalPosition({x, b.StockSlot(0).y, 0});
                card->RefreshContent();
                card->SetIsSelect(false);
                card->SetIsGuide(false);
                card->SnapFacing();
                // The end of leftCards is the bottom of the stock, while the first sibling is
                // drawn beneath the rest. The two orders run opposite ways, so the card goes last
                // in one and first in the other.
                b.leftCards.emplace_back(card);
                card->gameObject()->SetAsFirstSibling();
                b.RenumberStock();
                card->transform().SetLocalRotation(0);
                // A full turn added to a rotation of zero, so the card lands upright.
                Tweens::DOLocalRotate(card->transform(), 360, kArrive, engine::RotateMode::Add);
                // The size already counts the new card, so size - 1 is its own slot.
                Tweens::DOLocalMove(card->transform(), b.StockSlot(static_cast<int>(b.leftCards.size()) - 1), kArrive);
            }
        }
        co_await WaitForSeconds(kStep);
    }
    if (!turnover) SolitaireMatchUndo::Clear();
}

engine::Coroutine BoardBoosters::AddJokerToLeftCardsCoroutine() {
    co_await WaitForSeconds(kStep);
    SolitaireMatch& b = co_await engine::Alive(board);
    const int n = static_cast<int>(b.leftCards.size());
    // Never the bottom of a stock that has cards.
    const int p = n > 0 ? engine::Random::Range(0, n) : 0;
    CardController* card = b.TakeCard(b.rootLeft.Get(), StockModel(static_cast<int>(CardType::joker)), 0, "CardSolitaireMatch");
    if (!card) co_return;
    GameObject* light = engine::Resources::Instantiate(kBackLight, card->gameObject());
    if (light) light->SetName(kBackLight);
    card->transform().SetLocalPosition({0, 100, 0});
    card->SetIsSelect(false);
    card->SetIsGuide(false);
    card->RefreshContent();
    card->SnapFacing();
    engine::Log::Debug("insertPos =" + std::to_string(p));
    // Makes room before the insertion, while k is still the old index. With n = 5 and p = 2, cards
    // 2, 3 and 4 move to slots 3, 4 and 5.
    for (int k = p; k < n; ++k)
        if (auto* c = b.leftCards[k].Get()) Tweens::DOLocalMove(c->transform(), b.StockSlot(k + 1), 1.0f / 3.0f);
    b.leftCards.insert(b.leftCards.begin() + p, Ref<CardController>(card));
    // Turns the stock index into the opposite drawing order. For p = 2 in a stock that is now 6
    // long this gives 3, above the three cards that lie deeper.
    card->gameObject()->SetSiblingIndex(static_cast<int>(b.leftCards.size()) - p - 1);
    b.RenumberStock();
    GrowIn(*card);
    Ref<CardController> ref(card);
    // The joker stays face up for a second so that the player sees it before it is turned over.
    co_await WaitForSeconds(1.0f);
    CardController& joker = co_await engine::Alive(ref);
    Ref<GameObject> lightRef = light ? light->ref() : Ref<GameObject>();
    if (light)
        if (auto* img = light->GetComponent<engine::Image>()) {
            Ref<engine::Image> r(img);
            // The image can be destroyed during the fade, so both callbacks check the reference
            // instead of holding a bare pointer.
            Tweens::ToAlpha(light, [r] { return r ? r->color() : engine::Color(); },
                            [r](engine::Color c) {
                                if (auto* i = r.Get()) i->SetColor(c);
                            },
                            0.0f, 0.5f);
        }
    // The flag and the visible turn are separate, so both have to change for the joker to match
    // the face-down stock.
    joker.Model()->isFaceUp = false;
    joker.TurnBody(kFaceDown, 0.2f);
    SolitaireMatch& bb = co_await engine::Alive(board);
    // The stock can change during the wait, so the joker's place is searched for again instead of
    // reusing p.
    const int slot = std::max(0, static_cast<int>(std::find(bb.leftCards.begin(), bb.leftCards.end(), ref) - bb.leftCards.begin()));
    Tweens::DOLocalMove(joker.transform(), bb.StockSlot(slot), kArrive).OnComplete([lightRef] {
        if (GameObject* l = lightRef.Get()) GameObject::Destroy(l);
    });
}

// The undo history is cleared and the selected card released before the joker is made, so both
// happen even if no card can be taken.
void BoardBoosters::AddJokerToReserveCards(Vec3 startPos) {
    SolitaireMatch* b = board.Get();
    if (!b) return;
    SolitaireMatchUndo::Clear();
    if (auto* selected = b->currentSelectCard.Get()) {
        selected->UnselectRightNow();
        b->currentSelectCard.Reset();
    }
    auto model = StockModel(static_cast<int>(CardType::joker));
    model->location = CardLocation::Reserve1;
    CardController* card = b->TakeCard(b->rootReserves[0].Get(), model, SolitaireMatch::kStockTopIndex, "CardSolitaireMatch");
    if (!card) return;
    card->transform().SetLocalPosition(startPos);
    card->RefreshContent();
    card->SetIsSelect(false);
    card->SetIsGuide(false);
    card->SnapFacing();
    GrowIn(*card);
    Tweens::DOLocalRotate(card->transform(), 720, kArrive, engine::RotateMode::Add);
    Ref<CardController> ref(card);
    // The joker joins reserveCards[0] when the slide ends, so for half a second the pile doesn't
    // count it. It is still growing when it lands, as GrowIn takes longer than the slide.
    Tweens::DOLocalMove(card->transform(), b->OpenPileSlot(), kArrive).SetTarget(this).OnComplete([this, ref] {
        SolitaireMatch* bb = board.Get();
        CardController* c = ref.Get();
        if (!bb || !c) return;
        // Read before the joker is pushed: on a pile of 3 it gets order 4.
        c->SetSortingOrder(static_cast<int>(bb->reserveCards[0].size()) + 1);
        bb->reserveCards[0].push_back(ref);
        if (auto* anchor = bb->transformReservesStartPoss[0].Get()) anchor->SetAsLastSibling();
        c->SetPos(c->transform().localPosition());
    });
}

void BoardBoosters::StartFireworks(Ref<GameObject> startPos) {
    // The templates set on the BoosterFirework instance win; its constants stand in when there is
    // no instance.
    const BoosterFirework* templates = BoosterFirework::Instance();
    StartCoroutine(UseFireworks(std::move(startPos), templates ? templates->rocketTemplate : BoosterFirework::kRocket,
                                templates ? templates->blastTemplate : BoosterFirework::kBlast));
}

engine::Coroutine BoardBoosters::UseFireworks(Ref<GameObject> startPos, std::string rocket, std::string blast) {
    SolitaireMatch* start = board.Get();
    if (!start) co_return;
    fireworksRunning = true;
    int hits = 0;
    int passesLeft = kPasses;
    // A card stays in tableCards until its blast lands, half a second after launch, but the search
    // goes on after 0.2 seconds. This list stops it from being hit twice. The pointers are
    // compared and not followed.
    std::vector<const CardController*> hit;
    start->canTip = false;
    start->SetCanGameResponse(false);
    if (auto* hints = start->GetComponent<BoardHints>()) hints->HideTips();
    do {
        // Going down means that removing a card already hit in this pass doesn't shift the ones
        // still to be looked at.
        for (int i = static_cast<int>(start->tableCards.size()) - 1; i >= 0 && hits < kMaxHits; --i) {
            SolitaireMatch& b = co_await engine::Alive(board);
            // Blasts landing during the waits shorten the table, so the index is checked against
            // its present size.
            if (i >= static_cast<int>(b.tableCards.size())) continue;
            CardController* card = b.tableCards[i].Get();
            if (!card || !IsBlastable(*card->Model()) || std::count(hit.begin(), hit.end(), card)) continue;
            // Without a start object there is no rocket to see, but the card is blasted all the
            // same.
            if (const GameObject* from = startPos.Get()) LaunchRocket(*from, *card, rocket);
            StartCoroutine(BombTableCard(Ref<CardController>(card), rocket, blast));
            hit.push_back(card);
            ++hits;
            co_await WaitForSeconds(0.2f);
        }
        // With the 0.2 seconds after the last launch this makes 0.5, the time a blast needs to
        // land, so the next pass can find the cards it uncovered.
        if (hits >= 1) co_await WaitForSeconds(0.3f);
        --passesLeft;
        start = &co_await engine::Alive(board);
    } while (!start->tableCards.empty() && hits < kMaxHits && passesLeft > 0);
    if (hits == 0) {
        // Nothing was hit, so the booster is given back.
        BoosterModel::Instance().ChangeCount(BoosterType::Fireworks, 1, true);
    } else {
        // At least 1.1 seconds have now passed since the last launch, while BombTableCard's waits
        // add up to 0.6, so the table is judged after the blasts have done their work.
        co_await WaitForSeconds(0.6f);
        SolitaireMatch& b = co_await engine::Alive(board);
        b.StartCoroutine(b.RefreshTableFaceUp(0));
        if (auto* obstacles = b.GetComponent<BoardObstacles>()) obstacles->CheckTriangleMerge(0.01f);
        if (b.tableCards.empty() && !b.isFinish) {
            // Set before the animation starts, so the finish isn't begun a second time, and input
            // stays blocked below.
            b.isFinish = true;
            if (auto* end = b.GetComponent<LevelEnd>()) end->DoFinishAnimation();
        }
        SolitaireMatchUndo::Clear();
    }
    SolitaireMatch& b = co_await engine::Alive(board);
    b.canTip = true;
    if (!b.isFinish) b.SetCanGameResponse(true);
    fireworksRunning = false;
}

void BoardBoosters::LaunchRocket(const GameObject& startPos, const CardController& target, const std::string& rocket) {
    Play("fireworks");
    engine::Transform* parent = startPos.transform().parent();
    // Sharing the start object's parent lets the rocket use its local position unchanged. The
    // target's local position is used as it is too, so both parents need the same origin and
    // scale.
    GameObject* r = engine::Resources::Instantiate(rocket, parent ? parent->gameObject() : nullptr);
    if (!r) return;
    const Vec3 from = startPos.transform().localPosition();
    const Vec3 to = target.transform().localPosition();
    r->transform().SetLocalPosition(from);
    r->transform().SetLocalScale(1.0f);
    // The unsigned angle between up and the way from the card to the start.
    const float dx = from.x - to.x, dy = from.y - to.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // The test for zero length avoids a division by zero, and the clamp keeps rounding from
    // pushing the value outside what std::acos accepts. A start straight below the card gives a =
    // 180, hence a rotation of 0.
    const float a = len > 0 ? std::acos(std::clamp(dy / len, -1.0f, 1.0f)) * 180 / 3.14159265f : 0;
    r->transform().SetLocalRotation(180 - a);
    engine::Log::Debug(std::to_string(a));
    Tweens::DOLocalMove(r->transform(), to, 0.5f);
    // Shrinks the rocket in the last 0.1 of its 0.5 seconds of flight; it is destroyed at 0.61,
    // after both tweens are done.
    Tweens::DOScale(r->transform(), 0.0f, 0.1f).SetDelay(0.4f);
    GameObject::Destroy(r, 0.61f);
}

engine::Coroutine BoardBoosters::BombTableCard(Ref<CardController> card, std::string, std::string blast) {
    // Matches the rocket's flight time, so the card blows up as the rocket arrives. A change to
    // one needs the other.
    co_await WaitForSeconds(0.5f);
    SolitaireMatch& b = co_await engine::Alive(board);
    CardController& c = co_await engine::Alive(card);
    // The card has to leave the table before the refresh, or it would still count as covering the
    // cards beneath it.
    SolitaireMatch::Erase(b.tableCards, &c);
    b.RefreshFaceUpRightNow();
    if (auto* obstacles = b.GetComponent<BoardObstacles>()) obstacles->CheckSpecialCardRemove(&c);
    Play("firework_bomb");
    // Created under the card to get its position, then moved to the card's parent so that it
    // doesn't travel along when the card leaves.
    if (GameObject* boom = engine::Resources::Instantiate(blast, c.gameObject())) {
        boom->transform().SetLocalPosition({0, 0, 0});
        boom->transform().SetLocalScale(1.0f);
        engine::Transform* parent = c.transform().parent();
        boom->SetParent(parent ? parent->gameObject() : nullptr, true);
        GameObject::Destroy(boom, 1.0f);
    }
    co_await WaitForSeconds(0.1f);
    SolitaireMatch& bb = co_await engine::Alive(board);
    CardController& blasted = co_await engine::Alive(card);
    // Position and kind are read before the card is handed over below, so the score appears where
    // the card was blasted. The kind's partner is two steps away modulo 4: 0 goes with 2, and 3
    // with 1.
    const Vec3 at = blasted.transform().localPosition();
    const CardKind k = blasted.Model()->cardKind;
    if (auto* selection = bb.GetComponent<BoardSelection>()) selection->TableCardToToLeftCards(&blasted);
    // A blast scores like a pair of the card with the other suit of its colour.
    if (auto* score = LevelViewParts::Find<SolitareMatchScore>(bb))
        score->AddScore(k, static_cast<CardKind>((static_cast<int>(k) + 6) % 4), at);
    if (auto* obstacles = bb.GetComponent<BoardObstacles>()) obstacles->CheckVineRemove();
}
