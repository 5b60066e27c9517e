/*
 * Checks three board rules on cards built by hand, with no board, deal or running time. The small
 * builders make plain, joker and suit-fill cards, and each test walks a table of cases. Matching
 * is asked in both orders and yields a fate per card; filling yields an optional merge that says
 * which card is the target. The hint search takes pointers to such cards, optionally with an open
 * pile's top, and returns positions and a rank. Fate, merge and hint details are compared only
 * after the rule has reported a result.
 */
#include <gtest/gtest.h>

#include "game/cardgame/board/HintSearch.h"
#include "game/cardgame/board/KindFillRule.h"
#include "game/cardgame/board/MatchRule.h"
#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

namespace {

// CardTop::Count stands for "no top" here, so a card built without the third argument gets no flag
// set at all.
CardModel Card(int number, CardKind kind, CardTop top = CardTop::Count) {
    CardModel m;
    m.number = number;
    m.cardKind = kind;
    if (top != CardTop::Count) m.Set(top, true);
    return m;
}
// A joker carries a real number, 1, along with joker as both kind and type. In the cases it still
// pairs with a 3 and with a card numbered -1, so number equality is not what decides.
CardModel Joker() {
    CardModel m = Card(1, CardKind::joker);
    m.cardType = CardType::joker;
    return m;
}
// The suit of a fill card lives in its top flag alone; its number is -1 and its kind invalid until
// something is merged in.
CardModel Fill(CardTop suit) { return Card(-1, CardKind::invalid, suit); }

constexpr int kMatched = SolitaireMatchUndo::kFateMatched;
constexpr int kToStock = SolitaireMatchUndo::kFateToStock;
constexpr int kBandage = SolitaireMatchUndo::kFateBandageOff;

TEST(MatchRule, PairsAndTheFateOfEachCard) {
    const CardModel joker = Joker();
    // Built by a lambda called on the spot, so the card can be const although its flag is set
    // after construction.
    const CardModel bandagedJoker = [] {
        CardModel m = Joker();
        m.Set(CardTop::Bandage, true);
        return m;
    }();
    struct Case {
        const char* what;
        CardModel a, b; // a selected first
        bool match;
        // Zeros in the rows that do not match are fillers; the loop moves on before comparing
        // them.
        int fateA, fateB;
    };
    const Case cases[] = {
        {"equal numbers, any suits", Card(7, CardKind::spade), Card(7, CardKind::heart), true, kMatched, kMatched},
        {"different numbers", Card(7, CardKind::spade), Card(8, CardKind::spade), false, 0, 0},
        {"no number never equals", Card(-1, CardKind::invalid), Card(-1, CardKind::invalid), false, 0, 0},
        {"joker first: the partner goes onto the stock", joker, Card(3, CardKind::club), true, kMatched, kToStock},
        {"joker second: the same", Card(3, CardKind::club), joker, true, kToStock, kMatched},
        {"a joker pairs with a card without a number", joker, Card(-1, CardKind::invalid), true, kMatched, kToStock},
        {"two jokers both go", joker, Joker(), true, kMatched, kMatched},
        {"a bandaged partner only loses its bandage", joker, Card(3, CardKind::club, CardTop::Bandage), true,
         kMatched, kBandage},
        {"a bandaged joker stays, its partner still goes to the stock", bandagedJoker, Card(3, CardKind::club), true,
         kBandage, kToStock},
        {"two bandaged cards", Card(9, CardKind::heart, CardTop::Bandage), Card(9, CardKind::club, CardTop::Bandage),
         true, kBandage, kBandage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MatchRule::IsTwoCardsMatchable(c.a, c.b), c.match);
        // Swapping the arguments must not change the answer, as either card may be selected first.
        EXPECT_EQ(MatchRule::IsTwoCardsMatchable(c.b, c.a), c.match);
        if (!c.match) continue;
        // The first argument is the card whose fate is asked, the second its partner. For the
        // joker and the club 3 this gives kMatched, and the swapped call below gives kToStock for
        // the 3.
        EXPECT_EQ(MatchRule::FateOf(c.a, c.b), c.fateA);
        EXPECT_EQ(MatchRule::FateOf(c.b, c.a), c.fateB);
    }
}

TEST(KindFillRule, OneSuitFillCardTakesACardOfItsSuit) {
    struct Case {
        const char* what;
        CardModel first, second;
        bool fillable;
        // The target is the fill card, whichever was tapped first: heart fill then heart 7 gives
        // true, spade 2 then spade fill gives false.
        bool targetIsFirst;
    };
    const Case cases[] = {
        {"fill card selected first", Fill(CardTop::Heart), Card(7, CardKind::heart), true, true},
        {"plain card selected first", Card(2, CardKind::spade), Fill(CardTop::Spade), true, false},
        {"wrong suit", Fill(CardTop::Heart), Card(7, CardKind::diamond), false, false},
        {"two fill cards", Fill(CardTop::Club), Fill(CardTop::Club), false, false},
        {"a joker is no suit", Fill(CardTop::Club), Joker(), false, false},
        {"two plain cards", Card(7, CardKind::heart), Card(7, CardKind::heart), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KindFillRule::IsTwoCardKindFillable(c.first, c.second), c.fillable);
        const auto merge = KindFillRule::Find(c.first, c.second);
        // The yes-or-no check and the search for a merge must agree, so two fill cards of one suit
        // have to be refused by both.
        ASSERT_EQ(merge.has_value(), c.fillable);
        if (merge) EXPECT_EQ(merge->targetIsFirst, c.targetIsFirst);
    }
}

TEST(HintSearch, TheHighestRankWinsAndTheFirstFoundBreaksTies) {
    // The tables below hold addresses of these cards, and repeated cards such as s9a and s9b are
    // separate objects so that a position identifies one of them.
    const CardModel s5 = Card(5, CardKind::spade), h5 = Card(5, CardKind::heart), s9a = Card(9, CardKind::spade),
                    s9b = Card(9, CardKind::spade), d4a = Card(4, CardKind::diamond), d4b = Card(4, CardKind::diamond),
                    c2 = Card(2, CardKind::club), c2b = Card(2, CardKind::club), fill = Fill(CardTop::Club),
                    h7 = Card(7, CardKind::heart), d7 = Card(7, CardKind::diamond), joker = Joker();
    struct Case {
        const char* what;
        std::vector<const CardModel*> table;
        const CardModel* openTop;
        bool found;
        // Positions in the table, except that second is HintSearch::kOpenTop when the partner is
        // the open pile's top.
        int first, second;
        MatchType rank;
    };
    // In the first row positions 0 and 1 already pair as spade and heart 5, yet 2 and 3 are
    // expected, so the search may not stop at its first hit. In the third row clubs at 0 and 2
    // compete with spades at 1 and 3, and the lower start wins.
    const Case cases[] = {
        {"two spades beat a red-black pair found earlier", {&s5, &h5, &s9a, &s9b}, nullptr, true, 2, 3,
         MatchType::PerfectSpade},
        {"a suit-fill merge beats a perfect diamond pair", {&d4a, &d4b, &c2, &fill}, nullptr, true, 2, 3,
         MatchType::FillKind},
        {"equal ranks: the lower positions first", {&c2, &s9a, &c2b, &s9b}, nullptr, true, 0, 2,
         MatchType::PerfectClub},
        {"the open pile's top is looked at after the table", {&h7, &s5}, &d7, true, 0, HintSearch::kOpenTop,
         MatchType::Red},
        {"no move with the open pile's top", {&h7}, &c2, false, 0, 0, MatchType::Normal},
        {"a merge with the open pile's top", {&c2b, &h5}, &fill, true, 0, HintSearch::kOpenTop, MatchType::FillKind},
        {"a joker and a club rank black", {&joker, &c2}, nullptr, true, 0, 1, MatchType::Black},
        {"nothing to pair", {&s5, &s9a, &c2}, nullptr, false, 0, 0, MatchType::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto move = HintSearch::Best(c.table, c.openTop);
        // A fatal check, since the lines below read through the optional.
        ASSERT_EQ(move.has_value(), c.found);
        if (!move) continue;
        EXPECT_EQ(move->first, c.first);
        EXPECT_EQ(move->second, c.second);
        EXPECT_EQ(move->rank, c.rank);
    }
}

} // namespace
