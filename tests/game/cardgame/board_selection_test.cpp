/*
 * Plays the board by taps and checks what they lead to: selecting, pairing, jokers, bandages, the
 * coin bonus run, winning and running out of moves. Each test deals a known deck, whose first
 * entries lie on the table and whose rest forms the stock, and taps cards by their place. The
 * lists change at the tap while the cards are still flying, so many checks come in two parts, one
 * at once and one after the landing. Table(i) follows the shrinking table list, so a card needed
 * after it has left is held by pointer.
 */
#include <gtest/gtest.h>

#include "game/app/UISettingSolitaire.h"
#include "game/cardgame/board/BoardSelection.h"
#include "game/cardgame/board/CoinBonus.h"
#include "game/cardgame/board/LevelEnd.h"
#include "game/cardgame/board/LevelViewParts.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "RulesFixture.h"

namespace {

using qvtest::RulesFixture;

class BoardSelectionTest : public RulesFixture {
protected:
    // Pads a deck to the 11 entries a fixed deck needs; the padding lies deepest in the stock.
    static std::vector<int> Padded(std::vector<int> deck, int stockTail = 11) {
        while (static_cast<int>(deck.size()) < stockTail) deck.push_back(S(13));
        // A deck that already has `stockTail` entries or more comes back unchanged.
        return deck;
    }
    // Draws one card from the stock and lets it land.
    void Draw() {
        // Half a second lets the drawn card land before the next tap or check.
        TapStock();
        RunFor(0.5f);
    }
};

TEST_F(BoardSelectionTest, TapsSelectReselectDeselectAndPair) {
    // S5 H5 C9 on the table, a letter-locked D9 beside them.
    SolitaireMatch* board = Deal(1, {At(0, 0), At(1, 0), At(2, 0), At(3, 0, 5)}, Padded({S(5), H(5), C(9), D(9)}));
    // The taps walk one selection through its cases in order, each starting from the state the
    // last one left.
    Tap(Table(0));
    EXPECT_EQ(board->currentSelectCard.Get(), &Table(0));
    EXPECT_TRUE(Table(0).IsSelect());
    Tap(Table(0));
    EXPECT_EQ(board->currentSelectCard.Get(), &Table(0)) << "tapping the selected card keeps it";
    Tap(Table(2));
    EXPECT_EQ(board->currentSelectCard.Get(), &Table(2)) << "another number moves the selection";
    EXPECT_FALSE(Table(0).IsSelect());
    // Code 5 keeps the diamond 9 from being picked, so although it matches the selected club 9 no
    // pair is made and the selection is dropped.
    Tap(Table(3));
    EXPECT_EQ(board->currentSelectCard.Get(), nullptr) << "a locked card in the central area clears it";
    Tap(Table(2));
    // Two taps that hit no card differ only by place: y 600 lies outside the central area and
    // keeps the selection, while the middle of the canvas clears it.
    TapAt({0, 600});
    EXPECT_EQ(board->currentSelectCard.Get(), &Table(2)) << "a tap outside the central area leaves it";
    TapAt({0, 0});
    EXPECT_EQ(board->currentSelectCard.Get(), nullptr);

    // Kept as pointers because both cards leave the table list with the second tap, after which
    // Table(0) is the club 9.
    CardController* s5 = &Table(0);
    CardController* h5 = &Table(1);
    Tap(*s5);
    Tap(*h5);
    EXPECT_EQ(board->tableCards.size(), 2u) << "both leave the table at once";
    EXPECT_EQ(board->matchedCards.size(), 2u);
    EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow()) << "not while they fly";
    RunFor(1.0f);
    EXPECT_TRUE(SolitaireMatchUndo::CanUndoNow());
    const SolitaireMatchUndo* record = SolitaireMatchUndo::Peek();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->userAction, UserAction::MatchTwoCards);
    ASSERT_EQ(record->listCards.size(), 2u);
    EXPECT_EQ(record->listCards[0].Get(), s5);
    EXPECT_EQ(record->listCards[1].Get(), h5);
    EXPECT_EQ(record->param, SolitaireMatchUndo::kFateMatched);
    // The record refers to the same cards, and their unchanged location tells which pile they were
    // taken from.
    EXPECT_EQ(s5->Model()->location, CardLocation::Table) << "a matched card keeps where it came from";
    EXPECT_EQ(s5->transform().localPosition(), board->transformMatchEndPos->transform().localPosition());
}

TEST_F(BoardSelectionTest, TheBackKeyOpensTheSettingsUnlessAGuidedStepIsPending) {
    for (const bool guided : {true, false}) {
        FreshProcess();
        SCOPED_TRACE(guided);
        // Starts from another view's value, so that only opening the settings from the board can
        // turn it into ViewSolitaireMatch.
        UISettingSolitaire::currentType = BottomViewType::ViewIdleLumvo;
        Deal(1, {At(0, 0), At(1, 0)}, Padded({S(5), H(6)}), guided ? "<GuideStep>3</GuideStep>" : "");
        engine::Input::FeedBackKey();
        Frames(1);
        EXPECT_EQ(UISettingSolitaire::currentType,
                  guided ? BottomViewType::ViewIdleLumvo : BottomViewType::ViewSolitaireMatch);
    }
}

TEST_F(BoardSelectionTest, CentralAreaBoundsAreStrict) {
    const engine::Vec2 window{1280, 720};
    struct Case {
        engine::Vec2 px;
        bool inside;
    };
    // The pixels sit right at the edges for a 1280 by 720 window. On the left 130 is out and 131
    // is in, at y 185 is out and 186 is in, and the far limits 1150 and 655 are themselves out.
    const Case cases[] = {{{640, 360}, true},  {{130, 360}, false}, {{131, 360}, true}, {{1150, 360}, false},
                          {{640, 185}, false}, {{640, 186}, true},  {{640, 655}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BoardSelection::IsInCentralArea(c.px, window), c.inside) << c.px.x << "," << c.px.y;
}

TEST_F(BoardSelectionTest, AJokerSendsItsPartnerOntoTheStockAndAPartnerFromTheOpenPileLeavesIt) {
    // Table: a joker, a club 3 and a spade 2; the stock's top is a heart 3.
    SolitaireMatch* board = Deal(1, {At(0, 0), At(1, 0), At(2, 0)}, Padded({kJoker, C(3), S(2), H(3)}));
    // Counted before the draw: eleven entries less three on the table leave 8. The draw takes one
    // and the joker's partner brings one back, so the size ends at 8 again.
    const std::size_t stock = board->leftCards.size();
    // This card becomes the top when the heart 3 is drawn, then goes back to place 1 when the
    // partner is laid over it.
    CardController* second = board->leftCards[1].Get();
    Draw();
    CardController* h3 = board->reserveCards[0].back().Get();
    Tap(Table(0)); // the joker
    CardController* c3 = &Table(1);
    Tap(*c3);
    EXPECT_EQ(board->leftCards.at(0).Get(), c3) << "the partner is the next card to draw";
    EXPECT_FALSE(board->CanGameResponse()) << "no tap while it flies";
    RunFor(0.6f);
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_EQ(c3->Model()->location, CardLocation::Left);
    EXPECT_FALSE(c3->Model()->isFaceUp);
    // 200 is the draw order index of the stock's top card, so the partner lies above the rest of
    // the stock.
    EXPECT_EQ(c3->Index(), 200);
    EXPECT_EQ(board->leftCards.at(1).Get(), second);
    EXPECT_EQ(second->transform().localPosition(), board->StockSlot(1)) << "the others shift one place deeper";
    EXPECT_EQ(board->leftCards.size(), stock);
    EXPECT_EQ(board->tableCards.size(), 1u);

    // A joker on the table pairing with the open pile's top: the partner ends in the stock only.
    FreshProcess();
    board = Deal(1, {At(0, 0), At(1, 0)}, Padded({kJoker, S(8), H(3)}));
    Draw();
    h3 = board->reserveCards[0].back().Get();
    Tap(Table(0));
    // The partner is taken through the open pile's button instead of a table tap, so this covers
    // the pairing across two piles.
    board->OnButtonReserve1Taped();
    Frames(1);
    EXPECT_TRUE(board->reserveCards[0].empty());
    EXPECT_EQ(board->leftCards.at(0).Get(), h3);
    RunFor(0.6f);
    EXPECT_EQ(h3->Model()->location, CardLocation::Left);
}

TEST_F(BoardSelectionTest, ADrawEndsTheCoinBonusRunButATurnoverDoesNot) {
    SolitaireMatch* board = Deal(3, {At(0, 0), At(1, 0), At(2, 0), At(3, 0)}, Padded({C(9), C(9), H(4), D(4)}));
    // The bonus is found among the level view's parts and has to exist before its run can be read.
    const CoinBonus* bonus = LevelViewParts::Find<CoinBonus>(*board);
    ASSERT_NE(bonus, nullptr);
    Tap(Table(0));
    Tap(Table(1));
    RunFor(1.0f);
    ASSERT_EQ(bonus->State().combo(), 1);
    Draw();
    EXPECT_EQ(bonus->State().combo(), 0) << "a draw starts the run of pairs again";

    // The nines are gone, so places 0 and 1 now hold the two fours, and pairing them starts a new
    // run at 1.
    Tap(Table(0));
    Tap(Table(1));
    RunFor(1.0f);
    // Changes the type on the model of the stock's top card, so the next stock tap plays a
    // turnover without one having been dealt.
    board->leftCards[0]->Model()->cardType = CardType::turnover;
    TapStock();
    // Waits for the board to take taps again rather than for a fixed time.
    UntilResponding();
    EXPECT_EQ(bonus->State().combo(), 1) << "a turnover is no draw";
}

TEST_F(BoardSelectionTest, TwoBandagedCardsLoseTheirBandagesAndTheMoveCanBeUndone) {
    SolitaireMatch* board = Deal(1, {At(0, 0, 13), At(1, 0, 13), At(2, 0)}, Padded({H(9), C(9), S(2)}));
    // Code 13 puts a bandage on both nines. Their first pairing only takes the bandages off, and
    // the cards would need a second one to leave the table.
    Tap(Table(0));
    Tap(Table(1));
    EXPECT_EQ(board->tableCards.size(), 3u) << "both stay";
    EXPECT_FALSE(Table(0).Model()->Has(CardTop::Bandage));
    EXPECT_FALSE(Table(1).Model()->Has(CardTop::Bandage));
    EXPECT_EQ(board->currentSelectCard.Get(), nullptr);
    RunFor(0.9f);
    ASSERT_TRUE(SolitaireMatchUndo::CanUndoNow());
    // The record holds a fate for each of the two cards, and both say that a bandage came off
    // rather than that the card was matched.
    EXPECT_EQ(SolitaireMatchUndo::Peek()->param, SolitaireMatchUndo::kFateBandageOff);
    EXPECT_EQ(SolitaireMatchUndo::Peek()->paramSecond, SolitaireMatchUndo::kFateBandageOff);
}

TEST_F(BoardSelectionTest, ClearingTheTableFliesTheStockOffAndRecordsEveryStarReached) {
    // The third star needs every point: the nine stock cards' 90 and the pair's own 5.
    SolitaireMatch* board = Deal(1, {At(0, 0), At(1, 0)}, Padded({S(4), D(4)}), "", {10, 50, 94});
    Tap(Table(0));
    Tap(Table(1));
    EXPECT_TRUE(board->isFinish);
    EXPECT_FALSE(board->CanGameResponse());
    // Looked up while the stock is still in place, to follow this one card to where it flies off.
    CardController* top = board->leftCards.at(0).Get();
    RunFor(0.7f);
    EXPECT_EQ(top->transform().localPosition(), (engine::Vec3{-700, 800, 0}));
    TapStock();
    EXPECT_TRUE(board->reserveCards[0].empty()) << "the stock takes no tap during the finish";
    // Each stock card adds 10 as it lands; the pair's own points (a mixed pair, 5) count too,
    // landed or not, once the win is due.
    const int stock = static_cast<int>(board->leftCards.size());
    // For nine cards this is 0.9 s + 0.5 s = 1.4 s, enough for the last of them to land and add
    // its points.
    RunFor(static_cast<float>(stock) * 0.1f + 0.5f);
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 5 + 10 * stock);
    RunFor(0.2f);
    // The win is written a little after the score is complete: one win for level 1, its three
    // stars, and level 2 opened.
    EXPECT_EQ(LevelDataManager::Instance().GetLevelWinTimes(1), 1);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(1), 3);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 2);
}

TEST_F(BoardSelectionTest, ADeadEndOpensTheOutOfMovesOfferOnlyWhenTheStockIsEmpty) {
    struct Case {
        int tableCards;
        DoubleCheckType type;
    };
    // Eleven table cards use the whole fixed deck; pairing two of them leaves the rest stuck.
    for (const Case& c : {Case{3, DoubleCheckType::LeftFewCards}, Case{9, DoubleCheckType::LoseALife}}) {
        FreshProcess();
        SCOPED_TRACE(c.tableCards);
        std::vector<RulesFixture::CardRow> rows;
        std::vector<int> deck = {S(1), H(1)};
        // Cards fill rows of six, so eleven of them take one full row and five places of the next.
        for (int i = 0; i < 2 + c.tableCards; ++i) rows.push_back(At(i % 6, i / 6));
        // Apart from the two aces the table numbers all differ. With three cards to be left the
        // deck starts S1 H1 S2 S3 S4, and the stock gets clubs 5 to 10, which match none of them.
        for (int n = 2; static_cast<int>(deck.size()) < 2 + c.tableCards; ++n) deck.push_back(S(n));
        // The rest of the 11 entries lie in the stock: draw them all first.
        for (int n = 2 + c.tableCards; n < 11; ++n) deck.push_back(C(n));
        SolitaireMatch* board = Deal(1, rows, deck);
        const DoubleCheckType other =
            c.type == DoubleCheckType::LoseALife ? DoubleCheckType::LeftFewCards : DoubleCheckType::LoseALife;
        // Set to the answer that is not expected, so that a later match with the case's type can
        // only come from the dead end check.
        UIAddMoves::doubleCheckType = other;
        while (board->leftCards.size() > 1) {
            Draw();
            EXPECT_FALSE(LevelEnd::IsDeadEnd(*board)) << "never while the stock holds cards";
        }
        // The last draw stands outside the loop because it empties the stock. From here only the
        // two aces keep the board from being a dead end. With nine cards to be left there is no
        // stock, and neither this nor the loop draws.
        if (!board->leftCards.empty()) Draw();
        EXPECT_EQ(UIAddMoves::doubleCheckType, other) << "the table still pairs";
        Tap(Table(0));
        Tap(Table(1));
        // Looks at about 0.5 s and again at about 0.7 s, on either side of the 0.6 s delay.
        RunFor(0.5f);
        EXPECT_EQ(UIAddMoves::doubleCheckType, other) << "the check runs 0.6 s after the pair";
        RunFor(0.2f);
        EXPECT_TRUE(LevelEnd::IsDeadEnd(*board));
        EXPECT_EQ(UIAddMoves::doubleCheckType, c.type);
        // The number of cards left is compared only for the offer that is made when few remain.
        if (c.type == DoubleCheckType::LeftFewCards) EXPECT_EQ(UIAddMoves::leftCards, c.tableCards);
    }
}

} // namespace
