/*
 * Turns taps into selections and selections into moves. A first card is kept in the board's
 * currentSelectCard; a second one makes a suit-fill merge, makes a pair or becomes the new
 * selection. ResolvePair gives each card of a pair its fate: to the matched pile, onto the stock,
 * or staying put without its bandage. Cards leave their lists at once while the flights run on as
 * tweens, with BoardMotion holding undo back until they land. When the table is empty, isFinish is
 * set and the finish animation starts.
 */
#include "game/cardgame/board/BoardSelection.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISettingSolitaire.h"
#include "game/cardgame/board/BoardHints.h"
#include "game/cardgame/board/BoardMotion.h"
#include "game/cardgame/board/BoardObstacles.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CoinBonus.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelEnd.h"
#include "game/cardgame/board/LevelViewParts.h"
#include "game/cardgame/board/MatchRule.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "game/liveops/QuestModel.h"

using engine::Ref;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kMatchedTurn = 0.3f;
constexpr float kStockTurnUpright = 0.2f;
constexpr float kStockTurnDown = 0.3f;
constexpr float kStockShift = 1.0f / 3.0f;
constexpr float kFaceDown = 180.0f;

// Only the ace and the three court cards have a quest of their own. A 7 gives nothing here and
// counts for its suit alone.
std::optional<QuestType> NumberQuest(int number) {
    switch (number) {
    case 11: return QuestType::CollectCardJ;
    case 1: return QuestType::CollectCardA;
    case 12: return QuestType::CollectCardQ;
    case 13: return QuestType::CollectCardK;
    default: return std::nullopt;
    }
}

std::optional<QuestType> SuitQuest(CardKind kind) {
    switch (kind) {
    case CardKind::spade: return QuestType::CollectCardSpade;
    case CardKind::heart: return QuestType::CollectCardHeart;
    case CardKind::club: return QuestType::CollectCardClub;
    case CardKind::diamond: return QuestType::CollectCardDiamond;
    default: return std::nullopt;
    }
}

void PlayEffect(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

} // namespace

SolitaireMatch& BoardSelection::Board() const { return *gameObject()->GetComponent<SolitaireMatch>(); }
BoardObstacles& BoardSelection::Obstacles() const { return *gameObject()->GetComponent<BoardObstacles>(); }
BoardHints& BoardSelection::Hints() const { return *gameObject()->GetComponent<BoardHints>(); }
BoardMotion& BoardSelection::Motion() const { return *gameObject()->GetComponent<BoardMotion>(); }

void BoardSelection::Awake() {
    SolitaireMatch& board = Board();
    board.actionTableCardTapped.Add(this, [this](CardController* card) { OnTableCardTapped(card); });
    board.actionSelect.Add(this, [this](CardController* card) {
        // This way in skips the table tests of OnTableCardTapped, so it has to refuse cards in
        // motion itself.
        if (card && !Motion().IsBusy(card)) DoSelect(card);
    });
    board.actionEmptyTapped.Add(this, [this](Vec2 px) { OnEmptyTapped(px); });
}

void BoardSelection::Update() {
    SolitaireMatch& board = Board();
    // The back key opens the settings only while the board takes taps, no guided step is pending
    // and no other panel is showing.
    if (!board.CanGameResponse() || LevelDataManager::Instance().guidSteps > 0) return;
    if (!engine::Input::BackKeyThisFrame() || UIManager::Instance().HasPanelShowing()) return;
    UISettingSolitaire::currentType = BottomViewType::ViewSolitaireMatch;
    UIManager::Instance().OpenPanel(UIPanelType::UISettingSolitaire);
}

// ---- Taps ----

bool BoardSelection::IsInCentralArea(Vec2 px, Vec2 window) {
    // The bounds are given for a 1280 by 720 window and scale with the real one. At 1920 by 1080,
    // x must lie between 195 and 1725 and y between 277.5 and 982.5; the edges themselves are
    // outside.
    const float w = window.x, h = window.y;
    return px.x > w * 130 / 1280 && px.x < w * 1150 / 1280 && px.y > h * 185 / 720 && px.y < h * 655 / 720;
}

void BoardSelection::OnTableCardTapped(CardController* card) {
    SolitaireMatch& board = Board();
    // A card already on its way (to a pile, into a merge) no longer takes taps.
    const bool onTable = card && SolitaireMatch::Contains(board.tableCards, card) && !Motion().IsBusy(card);
    if (onTable && card->IsSelectable() && board.IsTableCardTapable(*card)) {
        DoSelect(card);
        return;
    }
    engine::Log::Debug("UndTapable");
    // The tap lay on the card: its place stands for the pointer.
    const Vec2 px = engine::Input::CanvasToWindow(card ? card->transform().position().xy() : Vec2{});
    // Vertical positions are counted from the other edge here, so y is mirrored: in a window 720
    // high, 200 becomes 520.
    OnEmptyTapped({px.x, engine::Input::WindowSize().y - px.y});
}

void BoardSelection::OnEmptyTapped(Vec2 px) {
    // Taps in the outer margin leave the selection as it is; inside the area they drop it.
    if (!IsInCentralArea(px, engine::Input::WindowSize())) return;
    if (CardController* selected = Board().currentSelectCard.Get()) {
        selected->SetIsSelect(false);
        Board().currentSelectCard.Reset();
    }
}

void BoardSelection::ClearSelection() {
    SolitaireMatch& board = Board();
    if (CardController* selected = board.currentSelectCard.Get()) selected->UnselectRightNow();
    board.currentSelectCard.Reset();
}

// ---- Selecting ----

void BoardSelection::DoSelect(CardController* card) {
    if (!card) return;
    SolitaireMatch& board = Board();
    // Restarts the idle time that BoardHints measures, even when the tap leads to no move.
    board.lastAcionTime = DateTime::Now();
    PlayEffect("focus");
    CardController* selected = board.currentSelectCard.Get();
    if (!selected) {
        board.currentSelectCard = Ref<CardController>(card);
        card->SetIsSelect(true);
        return;
    }
    card->SetIsSelect(true);
    // A second tap on the selected card keeps it selected; a tap on empty space is what drops it.
    if (selected == card) return;
    // The suit-fill is tried before the ordinary match, so two cards that satisfy both rules
    // merge.
    if (Obstacles().CheckKindCardMerge(card)) {
        selected->SetIsSelect(false);
        card->SetIsSelect(false);
        board.currentSelectCard.Reset();
        Hints().HideTips();
        Hints().Invoke(BoardHints::kCheckFinishOneStepGuide, 0.5f);
        Obstacles().ChangeLeavesCards(false);
        return;
    }
    if (MatchRule::IsTwoCardsMatchable(*selected->Model(), *card->Model())) {
        ResolvePair(selected, card);
        return;
    }
    // No move came of it, so the selection passes to the new card, which is already lit, and the
    // next tap is compared with that one.
    selected->SetIsSelect(false);
    board.currentSelectCard = Ref<CardController>(card);
}

// ---- A pair ----

void BoardSelection::ResolvePair(CardController* first, CardController* second) {
    SolitaireMatch& board = Board();
    BoardObstacles& obstacles = Obstacles();
    const CardModel a = *first->Model(), b = *second->Model(); // as they were before the pair
    // The leaves fall while both cards are still on their lists, so a table card of this pair with
    // leaves loses a layer too.
    obstacles.ChangeLeavesCards(false);
    SolitaireMatchUndo::SetCanDoUndo(false);
    // The pair's place on the undo stack is held from now on, so the side effects it sets off
    // land above it and one undo takes the whole move back.
    const SolitaireMatchUndo::Ticket ticket = SolitaireMatchUndo::Reserve();
    // Both fates are worked out from the copies, so what happens to the second card cannot change
    // the outcome for the first.
    const int fateSecond = ApplyFate(second, MatchRule::FateOf(b, a));
    const int fateFirst = ApplyFate(first, MatchRule::FateOf(a, b));
    SolitaireMatchUndo record(UserAction::MatchTwoCards);
    record.listCards = {Ref<CardController>(first), Ref<CardController>(second)};
    record.param = fateFirst;
    record.paramSecond = fateSecond;
    // The record is captured by value and put into the reserved place later; the ticket is what
    // links the two.
    Tweens::DelayedCall(this, kUndoRecordDelay,
                        [ticket, record] { SolitaireMatchUndo::Fill(ticket, record); });
    // A pair that took nothing from the table uncovers nothing there, so the refresh and the
    // triangle scan are skipped.
    if (a.location == CardLocation::Table || b.location == CardLocation::Table) {
        board.StartCoroutine(board.RefreshTableFaceUp(0));
        obstacles.CheckTriangleMerge(0.01f);
    }
    if (auto* score = LevelViewParts::Find<SolitareMatchScore>(*this)) score->AddScore(a.cardKind, b.cardKind, {b.pos.x, b.pos.y, 0});
    for (const CardModel* m : {&b, &a})
        if (m->Has(CardTop::RemoveLetter)) obstacles.RemoveOneLetterFromTable();
    for (const CardModel* m : {&b, &a})
        if (m->Has(CardTop::RemoveLetterRed)) obstacles.RemoveOneLetterRedFromTable();
    // Must follow the fates: it looks for moss among the table cards, and a moss card of this pair
    // has left them only by now.
    obstacles.CheckVineRemove();
    board.currentSelectCard.Reset();
    BoardHints& hints = Hints();
    hints.HideTips();
    hints.CheckFinishOneStepGuide();
    hints.Invoke(BoardHints::kShowTipsRightNow, 0.5f);
    GetComponent<LevelEnd>()->Invoke(LevelEnd::kCheckGameEnd, 0.6f);
    if (auto* bonus = LevelViewParts::Find<CoinBonus>(*this)) bonus->AddCombo();
    // Nothing flies when both cards only lost their bandages: undo may follow at once.
    if (Motion().Idle()) SolitaireMatchUndo::SetCanDoUndo(true);
}

int BoardSelection::ApplyFate(CardController* card, int fate) {
    if (fate == SolitaireMatchUndo::kFateToStock) {
        TableCardToToLeftCards(card);
    } else if (fate == SolitaireMatchUndo::kFateBandageOff) {
        // The card stays where it is and can be played again; it just loses the bandage and its
        // selection.
        card->RemoveBandage();
        card->SetIsSelect(false);
    } else {
        MoveToMatched(card);
    }
    return fate;
}

void BoardSelection::MoveToMatched(CardController* card) {
    SolitaireMatch& board = Board();
    Motion().Begin(card);
    board.matchedCards.emplace_back(card);
    card->gameObject()->SetParent(board.rootMatched.Get(), true);
    Ref<CardController> ref(card);
    // Without an end marker the card flies to the origin of its new parent.
    const Vec3 end = board.transformMatchEndPos ? board.transformMatchEndPos->transform().localPosition() : Vec3{};
    // The card's tweens die with the card; what they call of this board dies with the board.
    Ref<BoardSelection> self(this);
    Tweens::DelayedCall(card->gameObject(), kMatchedFlightStart, [self, ref, end] {
        CardController* c = ref.Get();
        if (!c || !self) return;
        if (c->imageSelect) c->imageSelect->gameObject()->SetActive(false);
        Tweens::DOLocalRotate(c->transform(), 0, kMatchedTurn);
        c->TurnBody(kFaceDown, kMatchedTurn);
        Tweens::DOLocalMove(c->transform(), end, kMatchedFlight).OnComplete([self, ref] {
            if (CardController* landed = ref.Get()) landed->UnselectRightNow();
            // The motion ends on landing, not at the start of the flight, so undo stays off until
            // the last card has arrived.
            if (self) self->Motion().End(ref.Get());
        });
    });
    // The model still names the place the card came from, which tells the list to take it off.
    // Both reserve locations share reserveCards[0].
    switch (card->Model()->location) {
    case CardLocation::Table:
        card->SetSortingOrder(100);
        SolitaireMatch::Erase(board.tableCards, card);
        NotifyQuestCardedRemoveTable(*card);
        break;
    case CardLocation::Reserve1:
    case CardLocation::Reserve2: SolitaireMatch::Erase(board.reserveCards[0], card); break;
    default: break;
    }
    // The card is off the table list already, so the finish can begin while it is still flying.
    CheckTableCleared();
}

void BoardSelection::TableCardToToLeftCards(CardController* card) {
    SolitaireMatch& board = Board();
    const bool fromTable = card->Model()->location == CardLocation::Table;
    SolitaireMatch::Erase(board.tableCards, card);
    // A partner taken from the open pile leaves it too: it ends in the stock only.
    SolitaireMatch::Erase(board.reserveCards[0], card);
    card->SetFaceUp(false);
    card->UnselectRightNow();
    // Called after the card has left tableCards, so a key it carries opens a letter on another
    // card and not on itself.
    Obstacles().CheckSpecialCardRemove(card);
    // Makes room at the front: the card at index 0 moves to slot 1, the next to slot 2. This runs
    // before the insert, which would shift the indices by one.
    for (int k = 0; k < static_cast<int>(board.leftCards.size()); ++k)
        if (CardController* c = board.leftCards[k].Get())
            Tweens::DOLocalMove(c->transform(), board.StockSlot(k + 1), kStockShift);
    board.leftCards.insert(board.leftCards.begin(), Ref<CardController>(card));
    card->gameObject()->SetParent(board.rootLeft.Get(), true);
    // The list already counts the new card, so with 24 cards before it the index is 24.
    card->gameObject()->SetSiblingIndex(static_cast<int>(board.leftCards.size()) - 1);
    board.RenumberStock();
    // Until it lies on the stock, the card would be drawn mid-flight: the board takes no taps.
    Motion().Begin(card);
    // Closed already (a booster's run holds it): that run opens it again, not this flight.
    const bool gateWasOpen = board.CanGameResponse();
    board.SetCanGameResponse(false);
    Ref<CardController> ref(card);
    // The model names the old place until this turn ends after 0.2 seconds; code that reads the
    // location earlier still sees where the card came from.
    Tweens::DOLocalRotate(card->transform(), 0, kStockTurnUpright).OnComplete([ref] {
        if (CardController* c = ref.Get()) c->Model()->location = CardLocation::Left;
    });
    card->TurnBody(kFaceDown, kStockTurnDown);
    Ref<BoardSelection> self(this);
    Tweens::DOLocalMove(card->transform(), board.StockSlot(0), kStockFlight).OnComplete([self, ref, gateWasOpen] {
        if (!self) return;
        self->Motion().End(ref.Get());
        // A finished level keeps the board closed, even if this flight was what closed it.
        if (gateWasOpen && !self->Board().isFinish) self->Board().SetCanGameResponse(true);
        // Here the check waits for the landing, so the finish does not start while a card is on
        // its way to the stock.
        self->CheckTableCleared();
    });
    if (fromTable) NotifyQuestCardedRemoveTable(*card);
}

void BoardSelection::NotifyQuestCardedRemoveTable(const CardController& card) {
    QuestModel& quests = QuestModel::Instance();
    // Number and suit count separately: a queen of hearts moves two quests on by one each, a 7 of
    // hearts just the suit's.
    if (const auto q = NumberQuest(card.Model()->number)) quests.NotifyQuestNewProgress(*q, 1);
    if (const auto q = SuitQuest(card.Model()->cardKind)) quests.NotifyQuestNewProgress(*q, 1);
}

void BoardSelection::CheckTableCleared() {
    SolitaireMatch& board = Board();
    // For a last pair from the table the first call still finds the partner there and returns; the
    // second finds the table empty. Setting isFinish before the animation keeps later calls from
    // starting it again.
    if (!board.tableCards.empty() || board.isFinish) return;
    board.isFinish = true;
    GetComponent<LevelEnd>()->DoFinishAnimation();
}
