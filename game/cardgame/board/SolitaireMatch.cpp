/*
 * Runs a level's board from deal to teardown: enabling the view deals the table and the stock, and
 * disabling it returns the cards to the pool. Update turns a pointer press into a card through
 * PickCard, and TapAt sends it on by the card's location; selecting and pairing are left to
 * listeners of the actions. canGameResponse is the shared gate: draws and turnbacks close it, move
 * cards between the lists while tweens run, and open it once the lists are settled. The front of
 * leftCards is the top of the stock, while the back of reserveCards[0] is the top of the open
 * pile.
 */
#include "game/cardgame/board/SolitaireMatch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/ObjectPoolManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/CardPool.h"
#include "game/cardgame/board/CardTemplate.h"
#include "game/cardgame/board/CoinBonus.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelViewParts.h"
#include "game/cardgame/board/StockAdditions.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIRetryBooster.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;
using engine::WaitForSeconds;

namespace {

// Shared by the jump, the turn and the stock's shift, so the parts of a draw finish together.
constexpr float kDrawSeconds = 1.0f / 3.0f;
// Delay between one card and the next in a turnback; the closing wait there is computed from it
// too.
constexpr float kTurnbackStep = 0.07f;

// The retry offer's booster, by its reward kind.
constexpr int kRetryTurnover = 4;
constexpr int kRetryAdd3Cards = 5;
constexpr int kRetryAddJoker = 6;

// A missing anchor gives the origin.
Vec3 LocalPos(const Ref<GameObject>& obj) { return obj ? obj->transform().localPosition() : Vec3{}; }

} // namespace

void SolitaireMatch::Awake() { MonoSingleton<SolitaireMatch>::Awake(); }

LevelDataManager& SolitaireMatch::LevelDataMngr() const { return LevelDataManager::Instance(); }

// The catch-all button is the gate's mirror image: it is active exactly while the board does not
// respond. Update tests the flag itself, so board taps stop even when no such button is set.
void SolitaireMatch::SetCanGameResponse(bool value) {
    canGameResponse = value;
    if (auto* catcher = buttonCatchAll.Get()) {
        catcher->gameObject()->SetActive(!value);
        catcher->SetInteractable(!value);
    }
}

// The additions pointer can't tell whether its object still exists, so the owner is kept beside it
// and must be tested with Alive before a call.
void SolitaireMatch::SetStockAdditions(engine::Component* owner, StockAdditions* additions) {
    additionsOwner = engine::Owner(owner);
    stockAdditions = additions;
}

// Compares by identity. A ref whose object is gone reads as null, so a null card would match such
// entries.
bool SolitaireMatch::Contains(const CardList& list, const CardController* card) {
    return std::any_of(list.begin(), list.end(), [card](const auto& c) { return c.Get() == card; });
}

void SolitaireMatch::Erase(CardList& list, const CardController* card) {
    std::erase_if(list, [card](const auto& c) { return c.Get() == card; });
}

void SolitaireMatch::OnEnable() { SetUp(); }

void SolitaireMatch::OnDisable() { TearDown(); }

// The gate is closed first and stays closed through the deal; AddPreBoostersCoroutine opens it at
// its end. Boosters are taken only after the level data has loaded, so a level that fails to load
// costs the player none and does not count as played.
void SolitaireMatch::SetUp() {
    LevelDataManager& levels = LevelDataMngr();
    const int level = levels.CurrentLevel();
    isFinish = false;
    SystemPorting::EnterLevel(level);
    SetCanGameResponse(false);
    if (!levels.GenarateLevelData(level)) {
        engine::Log::Error("SolitaireMatch: level " + std::to_string(level) + " cannot be set up; back to the map");
        actionSetUpFailed.Invoke(level);
        // Started on the views manager rather than on this board, because the change of view it
        // makes takes this view away.
        if (BottomViewsManager* views = BottomViewsManager::Instance()) views->StartCoroutine(BackToMap());
        return;
    }
    levels.AddOneLevelPlayTimes(level);
    bool addJoker = false, add3 = false;
    int turnovers = PreBoosterTurnovers(addJoker, add3);
    tableCards.clear();
    leftCards.clear();
    // Resets all the piles of the array at once.
    reserveCards = {};
    matchedCards.clear();
    currentSelectCard.Reset();
    haveTriangleCards = false;
    if (!CardPool::Ensure()) return;
    DealTable();
    DealStock();
    turnovers += levels.GetLevelToTalTurnCount(level);
    actionDealt.Invoke();
    StartCoroutine(AddPreBoostersCoroutine(addJoker, add3, turnovers));
    lastAcionTime = DateTime::Now();
    StartCoroutine(RefreshFaceUp(kFirstFaceUpWait));
    if (auto* mask = guideMask.Get()) mask->gameObject()->SetActive(false);
    UIAddMoves::levelVideoAddCardsTimes = 0;
}

engine::Coroutine SolitaireMatch::BackToMap() {
    // The switch that showed this view finishes first, so the map switch leaves this view.
    co_await engine::NextFrame();
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(views->MapView());
}

// Works out what the boosters give at the start and spends them. Turnovers add up: one checked,
// one for unlimited time and one from the retry offer make 3, to which SetUp adds the level's own
// count. The joker and the +3 are plain flags, so two sources still give one.
int SolitaireMatch::PreBoosterTurnovers(bool& addJoker, bool& add3) const {
    BoosterModel& boosters = BoosterModel::Instance();
    // A checked Wild card or +3 is used up unless it has unlimited time; either way it applies.
    auto takePreBooster = [&boosters](BoosterType type) {
        const bool checked = boosters.IsChecked(type);
        const bool unlimited = boosters.GetUnlimitedLeftTime(type) > 0;
        if (checked && !unlimited) boosters.ChangeCount(type, -1, true);
        return checked || unlimited;
    };
    addJoker = takePreBooster(BoosterType::AddJoker);
    add3 = takePreBooster(BoosterType::Add3Cards);
    int turnovers = 0;
    if (boosters.IsChecked(BoosterType::Turnover)) {
        boosters.ChangeCount(BoosterType::Turnover, -1, true);
        ++turnovers;
    }
    if (boosters.GetUnlimitedLeftTime(BoosterType::Turnover) > 0) ++turnovers;
    // Has to follow the assignments above, which would otherwise overwrite a flag set by the retry
    // offer.
    switch (UIRetryBooster::boosterType) {
    case kRetryTurnover: ++turnovers; break;
    case kRetryAdd3Cards: add3 = true; break;
    case kRetryAddJoker: addJoker = true; break;
    default: break;
    }
    // Clears the retry choice so that it applies to one deal only.
    UIRetryBooster::boosterType = -1;
    return turnovers;
}

// Takes a pooled view and readies it for the model; returns null, after logging, when the pool has
// none. Callers must stop or cope with the null.
CardController* SolitaireMatch::TakeCard(GameObject* parent, const std::shared_ptr<CardModel>& model, int index,
                                         const char* name) {
    GameObject* obj = ObjectPoolManager::Instance()->GetGameObject(CardPool::kPoolName);
    auto* card = obj ? obj->GetComponent<CardController>() : nullptr;
    if (!card) {
        engine::Log::Error("SolitaireMatch: the card pool gave no card view");
        return nullptr;
    }
    obj->SetParent(parent, false);
    obj->SetName(name);
    // TearDown returns cards without unselecting them, so a view can come back still selected.
    card->UnselectRightNow();
    card->SetModel(model);
    card->SetIndex(index);
    return card;
}

// The index is the deal order and also decides which card lies on top, since IsTableCardTapable
// and PickCard favour the higher one. If the pool runs out, the deal stops there.
void SolitaireMatch::DealTable() {
    const auto& models = LevelDataMngr().talbleCardList;
    for (std::size_t i = 0; i < models.size(); ++i) {
        CardController* card = TakeCard(rootTable.Get(), models[i], static_cast<int>(i), "CardMatch");
        if (!card) return;
        card->ToEndPos();
        card->RefreshContent();
        card->SetIsSelect(false);
        card->SetIsGuide(false);
        card->SnapFacing();
        tableCards.emplace_back(card);
        if (models[i]->IsTriangle()) haveTriangleCards = true;
    }
}

// Card k gets index kStockTopIndex - k, so the front card has the highest index and wins in
// PickCard where stock cards overlap.
void SolitaireMatch::DealStock() {
    const auto& models = LevelDataMngr().handCardList;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const int k = static_cast<int>(i);
        CardController* card = TakeCard(rootLeft.Get(), models[i], kStockTopIndex - k, "CardSolitaireMatch");
        if (!card) return;
        // Each new card goes beneath those dealt before it, which leaves the front of the list
        // drawn on top.
        card->gameObject()->SetAsFirstSibling();
        models[i]->isFaceUp = false;
        card->transform().SetLocalPosition(StockSlot(k));
        card->RefreshContent();
        card->SetIsSelect(false);
        card->SetIsGuide(false);
        leftCards.emplace_back(card);
    }
}

// The joker and the three cards are awaited one after the other, so their changes to the stock
// don't overlap. The turnovers are started without being awaited and given time by count instead:
// 3 of them wait 3 * 0.1 + 0.5 = 0.8 s. The final step opens the gate for the first time in the
// level.
engine::Coroutine SolitaireMatch::AddPreBoostersCoroutine(bool isUserJoker, bool isUserAdd3, int turnOverCount) {
    co_await WaitForSeconds(1.0f);
    if (isUserJoker && stockAdditions && additionsOwner.Alive()) co_await stockAdditions->AddJokerToLeftCardsCoroutine();
    // The owner is tested again because it may have gone during the wait before.
    if (isUserAdd3 && stockAdditions && additionsOwner.Alive()) co_await stockAdditions->AddCardsToLeftCardsCoroutine(3);
    if (turnOverCount > 0) {
        if (stockAdditions && additionsOwner.Alive()) StartCoroutine(stockAdditions->AddTurnOverToLeftCardsCoroutine(turnOverCount));
        co_await WaitForSeconds(static_cast<float>(turnOverCount) * 0.1f + 0.5f);
    }
    co_await WaitForSeconds(0.3f);
    SetCanGameResponse(true);
}

// The 2 s run from the start of the sweep, not from its end, so the guide check does not wait for
// the sweep to finish.
engine::Coroutine SolitaireMatch::RefreshFaceUp(float waitTime) {
    StartCoroutine(RefreshTableFaceUp(waitTime));
    co_await WaitForSeconds(2.0f);
    actionCheckGuide.Invoke();
}

// Works in two passes: the first decides which cards are face up, the second shows it card by
// card, so the visible turning starts only after the decisions are made.
engine::Coroutine SolitaireMatch::RefreshTableFaceUp(float waitTime) {
    co_await WaitForSeconds(waitTime);
    // The list is copied: a step may run while a move changes the table.
    CardList cards = tableCards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (auto* c = cards[i].Get()) c->SetFaceUp(IsTableCardTapable(*c));
        // Pauses after every sixth card, because each test compares a card with the whole table
        // and the work is better spread out.
        if (i % 6 == 5) co_await WaitForSeconds(0.005f);
    }
    // Copied afresh, since cards may have left or joined the table during the pauses.
    cards = tableCards;
    for (auto& ref : cards) {
        CardController* c = ref.Get();
        // Only a card that reports true adds the 0.12 s, so those cards follow one another while
        // the rest cost no time.
        if (c && c->RefreshFaceUp()) co_await WaitForSeconds(0.12f);
    }
}

// Does the same two passes without waits, for callers that need the table correct on return.
void SolitaireMatch::RefreshFaceUpRightNow() {
    for (auto& c : tableCards)
        if (c) c->SetFaceUp(IsTableCardTapable(*c));
    for (auto& c : tableCards)
        if (c) c->RefreshFaceUpRightNow();
}

// A card is free when no other table card with a higher index overlaps it. If cards 4 and 9
// overlap, 9 can be tapped and 4 cannot until 9 has left tableCards. Refs to cards that are gone
// are skipped and block nothing.
bool SolitaireMatch::IsTableCardTapable(const CardController& card) const {
    for (const auto& ref : tableCards) {
        const CardController* upper = ref.Get();
        if (upper && upper != &card && upper->Index() > card.Index() && upper->IsOverlap(card)) return false;
    }
    return true;
}

// Gives the views back to the pool instead of destroying them. The lists keep their refs until the
// next SetUp clears them. The pool manager may already be gone, in which case there is nothing to
// return to.
void SolitaireMatch::TearDown() {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (!pools) return;
    for (CardList* list : {&tableCards, &leftCards, &reserveCards[0], &matchedCards})
        for (auto& c : *list)
            if (c) pools->RemoveGameObject(CardPool::kPoolName, c->gameObject());
}

// ---- Stock and open pile ----

Vec3 SolitaireMatch::StockSlot(int k) const {
    // Slots run to the left from the start anchor: with a spacing of 20, slot 3 lies 60 left of
    // it.
    const Vec3 start = LocalPos(transformLeftStartPos);
    return {start.x - static_cast<float>(k * leftCardSpace), start.y, 0};
}

Vec3 SolitaireMatch::OpenPileSlot() const { return LocalPos(transformReservesStartPoss[0]); }

// Puts the indexes back in line with list order after cards were added or removed. Without
// sortingToo the drawing order is saved and restored around SetIndex, so only the index changes.
void SolitaireMatch::RenumberStock(bool sortingToo) {
    for (std::size_t k = 0; k < leftCards.size(); ++k) {
        if (!leftCards[k]) continue;
        const int index = kStockTopIndex - static_cast<int>(k);
        if (sortingToo) leftCards[k]->SetIndex(index);
        else {
            const int order = leftCards[k]->SortingOrder();
            leftCards[k]->SetIndex(index);
            leftCards[k]->SetSortingOrder(order);
        }
    }
}

// The pile's bottom card gets 0 and the last one the highest order, so the newest card is drawn on
// top.
void SolitaireMatch::RenumberOpenPile() {
    for (std::size_t i = 0; i < reserveCards[0].size(); ++i)
        if (reserveCards[0][i]) reserveCards[0][i]->SetSortingOrder(static_cast<int>(i));
}

// Moves the views only and leaves leftCards alone, so slots are counted from the list as it stands
// at the call. A draw passes from 1 and places -1 while the drawn card is still at the front,
// which sends card 1 to slot 0.
void SolitaireMatch::ShiftStock(int from, int places, float duration) {
    for (int k = from; k < static_cast<int>(leftCards.size()); ++k)
        if (auto* c = leftCards[k].Get()) Tweens::DOLocalMove(c->transform(), StockSlot(k + places), duration);
}

// Handles a tap on the stock: a turnover card on top sends the open pile back, and any other card
// is drawn. An empty stock or a closed gate does nothing.
void SolitaireMatch::OnButtonLeftToRerversTaped() {
    if (!canGameResponse || leftCards.empty() || !leftCards[0]) return;
    CardController* top = leftCards[0].Get();
    if (top->Model()->cardType == CardType::turnover) {
        // Closed at once, not after the sequence's first wait, so no draw slips in meanwhile.
        SetCanGameResponse(false);
        TopRerver1CardMoveUp();
        StartCoroutine(ReserverCardsToLeftCardsCoroutine());
        actionTurnoverUsed.Invoke();
        return;
    }
    actionDrawStarted.Invoke();
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("PickCard");
    lastAcionTime = DateTime::Now();
    // The drawn card will cover the open pile's top, so a selection there is dropped; one on the
    // table is kept.
    if (auto* selected = currentSelectCard.Get(); selected && selected->Model()->location == CardLocation::Reserve1) {
        selected->UnselectRightNow();
        currentSelectCard.Reset();
    }
    SetCanGameResponse(false);
    top->gameObject()->SetParent(rootReserves[0].Get(), true);
    Tweens::DOLocalJump(top->transform(), OpenPileSlot(), 20, 1, kDrawSeconds);
    Ref<CardController> ref(top);
    // The list changes wait for the end of the turn. The Ref lets FinishDraw notice a card that
    // was destroyed on the way.
    top->TurnBody(0, kDrawSeconds).SetTarget(this).OnComplete([this, ref] { FinishDraw(ref); });
    ShiftStock(1, -1, kDrawSeconds);
    actionDrawMoving.Invoke();
    // A draw ends the coin bonus's run of pairs; the score chain goes on.
    if (auto* bonus = LevelViewParts::Find<CoinBonus>(*this)) bonus->ClearCombo();
}

// Completes a draw by moving the card from the stock list to the open pile. The stock's views were
// already shifted when the draw began, so the erase needs no further move. Listeners to
// actionDrawLanded run with the gate still closed, those to actionStockSettled with it open.
void SolitaireMatch::FinishDraw(Ref<CardController> ref) {
    CardController* card = ref.Get();
    if (!card) return;
    card->Model()->location = CardLocation::Reserve1;
    card->SetPos(OpenPileSlot());
    card->SetFaceUp(true);
    // One above the pile for now: landing on 4 cards it gets 5, and RenumberOpenPile then settles
    // it at 4.
    card->SetSortingOrder(static_cast<int>(reserveCards[0].size()) + 1);
    reserveCards[0].push_back(ref);
    if (auto* anchor = transformReservesStartPoss[0].Get()) anchor->SetAsLastSibling();
    if (GameObject* dust = engine::Resources::Instantiate(CardTemplate::kDust, rootReserves[0].Get())) {
        dust->SetName(CardTemplate::kDust);
        dust->transform().SetLocalPosition(card->transform().localPosition());
        GameObject::Destroy(dust, CardTemplate::kDustSeconds);
    }
    Erase(leftCards, card);
    RenumberOpenPile();
    actionDrawLanded.Invoke(card);
    SetCanGameResponse(true);
    actionStockSettled.Invoke();
}

// Whichever open-pile card was hit, the top one is offered for selection.
void SolitaireMatch::OnButtonReserve1Taped() {
    if (reserveCards[0].empty() || !reserveCards[0].back()) return;
    actionSelect.Invoke(reserveCards[0].back().Get());
}

// Spends the turnover card. It leaves the list at once, so TearDown no longer sees it, and its
// view is destroyed rather than pooled, after the 0.5 s that the rise and the fade take.
void SolitaireMatch::TopRerver1CardMoveUp() {
    if (leftCards.empty()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("UseTool");
    CardController* card = leftCards[0].Get();
    leftCards.erase(leftCards.begin());
    if (!card) return;
    GameObject::Destroy(card->gameObject(), 0.5f);
    auto& t = card->transform();
    Tweens::DOLocalMoveY(t, t.localPosition().y + 200, 0.5f).SetEase(engine::Ease::OutCubic);
    if (GameObject* look = card->objTurnOver.Get()) {
        // The look can consist of several images, so each one gets a fade of its own.
        for (auto* img : look->GetComponentsInChildren<engine::Image>(true)) {
            Ref<engine::Image> r(img);
            Tweens::ToAlpha(img->gameObject(), [r] { return r ? r->color() : engine::Color(); },
                            [r](engine::Color c) { if (auto* i = r.Get()) i->SetColor(c); }, 0.0f, 0.5f)
                .SetEase(engine::Ease::OutCubic);
        }
    }
}

// Sends the open pile back under the same order it was drawn in. With a pile A, B, C and a stock
// D, C flies first to slot 2, then B to slot 1 and A to slot 0, and the new stock is A, B, C, D
// with A on top. An empty pile only goes through the waits.
engine::Coroutine SolitaireMatch::ReserverCardsToLeftCardsCoroutine() {
    co_await WaitForSeconds(0.1f);
    if (auto* selected = currentSelectCard.Get(); selected && selected->Model()->location == CardLocation::Reserve1) {
        selected->UnselectRightNow();
        currentSelectCard.Reset();
    }
    SetCanGameResponse(false);
    // A copy, because the pile itself is cleared while its cards are still flying.
    CardList pile = reserveCards[0];
    const int n = static_cast<int>(pile.size());
    for (int k = 0; k < n; ++k) {
        const int a = n - 1 - k;
        CardController* card = pile[a].Get();
        if (!card) continue;
        // Cards that start later are drawn higher, so A, the last to land, ends on top.
        card->SetSortingOrder(k);
        card->gameObject()->SetParent(rootLeft.Get(), true);
        Tweens::DOLocalJump(card->transform(), StockSlot(a), 20, 1, kDrawSeconds)
            .SetDelay(static_cast<float>(k) * kTurnbackStep + 0.2f)
            .OnComplete([] {
                if (auto* audio = AudioManager::Instance()) audio->PlayEffect("Setcard");
            });
        card->TurnBody(180, 1.0f / 6.0f, static_cast<float>(k) * kTurnbackStep);
        card->Model()->location = CardLocation::Left;
        card->SetFaceUp(false);
    }
    // Runs before the insert, so the old front card is still k = 0 and moves to slot n, just
    // behind the returned cards.
    ShiftStock(0, n, kDrawSeconds);
    leftCards.insert(leftCards.begin(), pile.begin(), pile.end());
    reserveCards[0].clear();
    // Covers the last flight: for 3 cards it ends at 0.14 + 0.2 + 0.33 = 0.67 s, and the wait is
    // 0.74 s. Opening the gate earlier would allow a draw while cards are still in the air.
    co_await WaitForSeconds(static_cast<float>(n) * kTurnbackStep + 0.33f + 0.2f);
    // Only the indexes are renewed here; the drawing order was set card by card above.
    RenumberStock(false);
    SetCanGameResponse(true);
    actionStockSettled.Invoke();
}

// Moves the stock's front card to its model's place on the table. The shift assumes the card is
// leftCards[0], and the card stays in that list until its turn ends, when it joins tableCards.
// This method does not touch the gate.
void SolitaireMatch::LeftCardsGobackToTable(CardController* card) {
    if (!card) return;
    card->gameObject()->SetParent(rootLeft.Get(), true);
    const Vec2 pos = card->Model()->pos;
    Tweens::DOLocalMove(card->transform(), {pos.x, pos.y, 0}, kDrawSeconds);
    ShiftStock(1, -1, kDrawSeconds);
    Ref<CardController> ref(card);
    card->TurnBody(0, kDrawSeconds).SetTarget(this).OnComplete([this, ref] {
        CardController* c = ref.Get();
        if (!c) return;
        c->Model()->location = CardLocation::Table;
        c->SetFaceUp(true);
        // On the table the drawing order follows the index, the same number the overlap test uses,
        // so what looks covered is covered.
        c->SetSortingOrder(c->Index());
        tableCards.push_back(ref);
        Erase(leftCards, c);
    });
}

// ---- Taps ----

bool SolitaireMatch::AnyPanelShowing() const { return UIManager::Instance().HasPanelShowing(); }

// Frame listeners and taps both pause while the gate is closed or a panel is open. Listeners run
// before the frame's tap is handled.
void SolitaireMatch::Update() {
    if (!canGameResponse || AnyPanelShowing()) return;
    actionFrame.Invoke();
    if (engine::Input::PointerDownThisFrame()) TapAt(engine::Input::PointerPosition());
}

// The highest index under the point wins across all three lists. On a tie the first one found
// stays, so the table goes before the stock and the stock before the open pile. Inactive cards are
// passed over.
CardController* SolitaireMatch::PickCard(Vec2 canvasPoint) const {
    CardController* best = nullptr;
    for (const CardList* list : {&tableCards, &leftCards, &reserveCards[0]})
        for (const auto& ref : *list) {
            CardController* c = ref.Get();
            if (c && c->gameObject()->activeInHierarchy() && c->ContainsPoint(canvasPoint) &&
                (!best || c->Index() > best->Index()))
                best = c;
        }
    return best;
}

void SolitaireMatch::TapAt(Vec2 canvasPoint) {
    CardController* card = PickCard(canvasPoint);
    // With no card hit, Matched stands in as a location that none of the branches below accept.
    const CardLocation where = card ? card->Model()->location : CardLocation::Matched;
    if (card && where == CardLocation::Table) {
        actionTableCardTapped.Invoke(card);
        return;
    }
    // Only the stock's front card draws; a tap on a deeper one ends up as an empty tap.
    if (card && where == CardLocation::Left && !leftCards.empty() && leftCards[0].Get() == card) {
        OnButtonLeftToRerversTaped();
        return;
    }
    if (card && where == CardLocation::Reserve1) {
        OnButtonReserve1Taped();
        return;
    }
    // Listeners get window pixels with y counted from the opposite edge: in a window 1280 high, y
    // 300 is passed on as 980.
    const Vec2 px = engine::Input::CanvasToWindow(canvasPoint);
    actionEmptyTapped.Invoke({px.x, engine::Input::WindowSize().y - px.y});
}
