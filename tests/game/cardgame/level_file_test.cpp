/*
 * Stores small XML levels in the fixture's assets and checks what LevelDataManager builds from
 * them. A level file gives the table's card rows, the stage numbers, and the suits and numbers
 * that form a list of pairs. Copies of that list make the deck, which serves the table first and
 * the hand with what is left; a long enough deck line for the current play number replaces it. The
 * manager is shared and holds the last parsed level, so a test stores its file before the first
 * query for that level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelDeck.h"
#include "LevelAssetsFixture.h"

namespace {

class LevelFileTest : public qvtest::LevelAssetsFixture {
protected:
    static LevelDataManager& levels() { return LevelDataManager::Instance(); }
    // `count` plain cards spread over the table.
    static std::vector<CardRow> PlainRows(int count, int code = 1) {
        std::vector<CardRow> rows;
        // Code, x and y. The cards stand at x 100, 150, 200 and so on in one row, so no two share
        // a place.
        for (int i = 0; i < count; ++i) rows.push_back({code, 100 + 50 * i, 900});
        return rows;
    }
    // Turns cards back into deck entries, the reverse of LevelDeck::ApplyEntry: the number plus 13
    // for each suit before the card's own, so the two of clubs gives 2 * 13 + 2 = 28. Jokers are
    // told apart by type because their number is 1, like an ace's.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<CardModel>>& models) {
        std::vector<int> out;
        for (const auto& m : models) out.push_back(m->cardType == CardType::joker ? 53 : static_cast<int>(m->cardKind) * 13 + m->number);
        return out;
    }
};

TEST_F(LevelFileTest, ResourcePathsUseThreeDigitsForFilesAndPlainNumbersForDecks) {
    EXPECT_EQ(LevelDataManager::LevelFilePath(1), "LevelsEn/level001");
    EXPECT_EQ(LevelDataManager::LevelFilePath(145), "LevelsEn/level145");
    EXPECT_EQ(LevelDataManager::DeckTextPath(1), "InputEn/level1");
}

// Low codes step down by 0.05, so 6 gives 1 - 6 * 0.05 = 0.7. From 11 on, the code is the scale in
// hundredths, so 68 gives 0.68. Codes 7 and 10 and negative ones fall back to full size.
TEST_F(LevelFileTest, ScaleCodes) {
    const std::pair<int, float> cases[] = {{0, 1}, {1, 0.95f}, {6, 0.7f}, {7, 1}, {10, 1}, {-3, 1}, {11, 0.11f}, {68, 0.68f}, {95, 0.95f}};
    for (auto [code, scale] : cases) EXPECT_FLOAT_EQ(LevelFile::ScaleOfCode(code), scale) << "code " << code;
}

// For each number the list runs through the suits before it goes on to the next number. With
// spades and hearts, number 1 gives 1 and 14, then number 13 gives 13 and 26.
TEST_F(LevelFileTest, PairListRunsNumbersOutermostInFlagOrder) {
    PutLevel(1, LevelXml(PlainRows(2), "sh", {1, 13}));
    ASSERT_TRUE(levels().GenarateLevelData(1));
    EXPECT_EQ(levels().onePairPoker, (std::vector<int>{1, 14, 13, 26}));
    // Clubs come before spades: flag 0 is clubs (suit value 3).
    PutLevel(2, LevelXml(PlainRows(2), "cs", {2}));
    ASSERT_TRUE(levels().GenarateLevelData(2));
    EXPECT_EQ(levels().onePairPoker, (std::vector<int>{28, 2}));
}

// One suit with two numbers makes a list of two entries, so 7 copies give a deck of 14. A deck
// smaller than the number of table cards cannot be dealt, while a positive PreData sets the size
// outright.
TEST_F(LevelFileTest, DeckSizesFromCopiesOrPreData) {
    struct Case {
        // The level number matters too: level 20 derives its copies from the table cards, level
        // 145 from the stage data.
        int level;
        int numberedCards;
        std::string extra;
        int deckSize; // -1: cannot be dealt
    };
    const Case cases[] = {
        {20, 10, "", 14},                           // (10 + 3) / 2 = 6 copies, +1
        {145, 10, "", -1},                          // StageData[13] = 2, +1 = 3 copies: 6 < 10
        {145, 4, "", 6},
        {20, 4, "<PreData>7</PreData>", 7},         // 4 copies cut to 7
        {20, 10, "<PreData>-1</PreData>", 14},      // 0 or less: computed
    };
    for (const Case& c : cases) {
        // Two rows use level 145 and three use level 20, so the parse held from an earlier row
        // must be gone before the new file is stored.
        FreshProcess();
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.extra);
        PutLevel(c.level, LevelXml(PlainRows(c.numberedCards), "s", {1, 2}, 0, {100, 200, 300}, 0, c.extra));
        const bool ok = levels().GenarateLevelData(c.level);
        ASSERT_EQ(ok, c.deckSize >= 0);
        if (!ok) continue;
        // Each plain card takes one deck entry, so table and hand together make up the whole deck.
        // For 10 cards and 14 entries the hand gets 4.
        const int total = static_cast<int>(levels().talbleCardList.size() + levels().handCardList.size());
        EXPECT_EQ(total, c.deckSize);
        EXPECT_EQ(static_cast<int>(levels().handCardList.size()), c.deckSize - c.numberedCards);
    }
}

// Works on LevelFile and LevelDeck directly, before any shuffle, so the order can be compared.
// Counting by cards would give (2 + 3) / 2 + 1 = 3 copies, or six entries; PreData asks for seven,
// so a fourth copy is begun and stops after its first entry.
TEST_F(LevelFileTest, PreDataCutsTheLastCopyShort) {
    std::string error;
    const auto file = LevelFile::Parse(LevelXml(PlainRows(2), "sh", {1}, 0, {100, 200, 300}, 0, "<PreData>7</PreData>"), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(LevelDeck::OrderedDeck(*file, 1, {1, 14}), (std::vector<int>{1, 14, 1, 14, 1, 14, 1}));
}

TEST_F(LevelFileTest, GridRowsCodesAndPlacement) {
    // Rows: header, six cards, and a last row that holds a card but is ignored.
    std::vector<CardRow> rows = {{1, 400, 900, 15}, {0, 200, 800}, {3, 250, 800}, {13, 300, 800}, {6, 350, 800}, {18, 360, 746}};
    // Scale code 2 stands for 1 - 2 * 0.05 = 0.9, the scale expected on both table and hand cards
    // below.
    std::string xml = LevelXml(rows, "s", {5}, 0, {100, 200, 300}, 2, "<LeavesLayer>2</LeavesLayer>");
    // Replace the closing row with a card row.
    xml.replace(xml.find(",0,0,0,0,0,0,0</LevelData>"), 14, ",1,0,0,900,360,0,0");
    PutLevel(3, xml);
    ASSERT_TRUE(levels().GenarateLevelData(3));
    const auto& table = levels().talbleCardList;
    ASSERT_EQ(table.size(), 6u);
    // Only three of the six cards take a deck entry. The blank card and the lower triangle are
    // among the others and keep the number -1.
    EXPECT_EQ(levels().GetTableCardWithNumberCount(3), 3);
    // Positions are measured from (360, 746): 400 - 360 = 40 and 900 - 746 = 154. The last card
    // sits on that point and so lands at the origin.
    EXPECT_EQ(table[0]->pos, (engine::Vec2{40, 154}));
    EXPECT_FLOAT_EQ(table[0]->angle, 15);
    EXPECT_FLOAT_EQ(table[0]->scale, 0.9f);
    EXPECT_FALSE(table[0]->isFaceUp);
    EXPECT_EQ(table[0]->number, 5);
    EXPECT_EQ(table[1]->number, -1) << "blank card";
    EXPECT_EQ(table[1]->cardKind, CardKind::invalid);
    EXPECT_TRUE(table[2]->Has(CardTop::LowerTriangle));
    EXPECT_EQ(table[2]->number, -1) << "a lower triangle takes no entry";
    EXPECT_TRUE(table[3]->Has(CardTop::Bandage));
    EXPECT_EQ(table[3]->number, 5);
    EXPECT_TRUE(table[4]->Has(CardTop::Spade));
    EXPECT_TRUE(table[5]->Has(CardTop::Leaves));
    EXPECT_EQ(table[5]->leavesLayer, 2);
    EXPECT_EQ(table[5]->pos, (engine::Vec2{0, 0}));
    for (const auto& m : levels().handCardList) {
        EXPECT_EQ(m->location, CardLocation::Left);
        EXPECT_FLOAT_EQ(m->scale, 0.9f);
    }
}

// Suits follow each other in blocks of 13: spades from 1, hearts from 14, clubs from 27 and
// diamonds from 40. Entries 13, 39 and 52 test the end of a block, where plain division by 13
// would already land in the next suit. Entry 53 is the joker.
TEST_F(LevelFileTest, DeckEntriesDecode) {
    struct Case {
        int entry, number;
        CardKind kind;
        CardType type;
    };
    const Case cases[] = {{1, 1, CardKind::spade, CardType::normal},   {13, 13, CardKind::spade, CardType::normal},
                          {14, 1, CardKind::heart, CardType::normal},  {39, 13, CardKind::club, CardType::normal},
                          {52, 13, CardKind::diamond, CardType::normal}, {53, 1, CardKind::joker, CardType::joker}};
    for (const Case& c : cases) {
        CardModel m;
        LevelDeck::ApplyEntry(m, c.entry);
        EXPECT_EQ(m.number, c.number) << c.entry;
        EXPECT_EQ(m.cardKind, c.kind) << c.entry;
        EXPECT_EQ(m.cardType, c.type) << c.entry;
    }
}

// The piece before the first comma is dropped and zeros are skipped; a line without braces or with
// too few pieces gives an empty list.
TEST_F(LevelFileTest, FixedDeckLinesAreReadAsWritten) {
    EXPECT_EQ(LevelDeck::ParseFixedLine("{666,\t1, 2, 0, 3, },"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(LevelDeck::ParseFixedLine("{666,\t},").empty()) << "fewer than four pieces";
    EXPECT_TRUE(LevelDeck::ParseFixedLine("no braces").empty());
    // The play number is the zero-based index of the line, so play 1 reads the second one. When
    // the text has no such line the result is empty.
    EXPECT_EQ(LevelDeck::FixedDeckOfPlay("{666,\t1, 2, 3, },\n{666,\t4, 5, 6, },", 1), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(LevelDeck::FixedDeckOfPlay("{666,\t1, 2, 3, },", 1).empty());
}

// Builds a line in the form that ParseFixedLine reads, with a leading piece that is dropped and a
// comma after each entry.
std::string DeckLine(const std::vector<int>& ids) {
    std::string s = "{666,\t";
    for (int id : ids) s += std::to_string(id) + ", ";
    return s + "},";
}

TEST_F(LevelFileTest, AFixedDeckOfElevenOrMoreServesItsPlayUnshuffled) {
    // The twos of all four suits, with a joker as the fifth entry. Eleven is just enough for a
    // fixed deck, and the second line is one entry short of that.
    const std::vector<int> eleven = {2, 15, 28, 41, 53, 2, 15, 28, 41, 2, 15};
    const std::vector<int> ten(eleven.begin(), eleven.end() - 1);
    PutLevel(4, LevelXml(PlainRows(6), "s", {2}));
    PutDeckText(4, DeckLine(eleven) + "\n" + DeckLine(ten));
    ASSERT_TRUE(levels().GenarateLevelData(4));
    std::vector<int> dealt = Ids(levels().talbleCardList);
    const auto hand = Ids(levels().handCardList);
    // Table and hand are joined in the order they are served: six entries on the table, then five
    // in the hand. Any shuffle or skipped entry would change the sequence.
    dealt.insert(dealt.end(), hand.begin(), hand.end());
    EXPECT_EQ(dealt, eleven) << "play 0 uses line 0 as it stands, the joker included";
    EXPECT_EQ(levels().talbleCardList[4]->cardType, CardType::joker);
    EXPECT_EQ(levels().talbleCardList[5]->cardType, CardType::normal);

    levels().AddOneLevelPlayTimes(4);
    ASSERT_TRUE(levels().GenarateLevelData(4));
    EXPECT_EQ(levels().talbleCardList.size() + levels().handCardList.size(), 10u) << "line 1 has ten: generated deck";
    levels().AddOneLevelPlayTimes(4);
    ASSERT_TRUE(levels().GenarateLevelData(4));
    EXPECT_EQ(levels().talbleCardList.size() + levels().handCardList.size(), 10u) << "no line 2: generated deck";
}

// Level 1 is built first and must survive a series of failures. A level that cannot be used has to
// fail before it touches the held parse or the card lists.
TEST_F(LevelFileTest, AnUnusableFileLeavesTheHeldAndBuiltLevelAlone) {
    PutLevel(1, LevelXml(PlainRows(3), "s", {1}));
    ASSERT_TRUE(levels().GenarateLevelData(1));
    // Copies the shared pointers, so the later comparison asks for the very same card objects and
    // not for equal ones.
    const auto table = levels().talbleCardList;
    const std::string good = LevelXml(PlainRows(3), "s", {1});
    // Cuts a node out of the good file, tags included. The 3 covers the two characters before the
    // name in the end tag and the one after it. The node has to exist in the file.
    auto without = [&good](const std::string& node) {
        std::string s = good;
        const auto a = s.find("<" + node + ">");
        const auto b = s.find("</" + node + ">") + node.size() + 3;
        return s.erase(a, b - a);
    };
    // Each text has one defect. The handwritten ones keep their other nodes well formed, so the
    // failure comes from the part that is named.
    const std::pair<const char*, std::string> broken[] = {
        {"not XML", "<Root><LevelData>"},
        {"no Root", "<Level></Level>"},
        {"no LevelData", without("LevelData")},
        {"no StageData", without("StageData")},
        {"no GenData", without("GenData")},
        {"a word in the grid", "<Root><LevelData>0,0,0,0,0,x,0</LevelData><StageData>0,0,0,0,0,0,0,0,0,1,2,3</StageData><GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</GenData></Root>"},
        {"no header column 5", "<Root><LevelData>0,0,0</LevelData><StageData>0,0,0,0,0,0,0,0,0,1,2,3</StageData><GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</GenData></Root>"},
        {"short StageData", "<Root><LevelData>0,0,0,0,0,0,0</LevelData><StageData>0,0,0,0,0,0,0,0,0,1,2</StageData><GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</GenData></Root>"},
        {"third star 0", LevelXml(PlainRows(3), "s", {1}, 0, {100, 200, 0})},
        {"no suit", LevelXml(PlainRows(3), "", {1})},
        {"no number", LevelXml(PlainRows(3), "s", {})},
        {"short GenData", "<Root><LevelData>0,0,0,0,0,0,0</LevelData><StageData>0,0,0,0,0,0,0,0,0,1,2,3</StageData><GenData>1,1</GenData></Root>"},
    };
    for (const auto& [what, xml] : broken) {
        // Uses a different level from the held one, so a wrongly replaced parse would show up as
        // parseLevel 9.
        PutLevel(9, xml);
        // All these failures log the same path, so without clearing, the message of the previous
        // case would satisfy the check.
        log.Clear();
        EXPECT_FALSE(levels().GenarateLevelData(9)) << what;
        EXPECT_TRUE(Logged("LevelsEn/level009")) << what;
        EXPECT_EQ(levels().parseLevel, 1) << what;
        EXPECT_EQ(levels().talbleCardList, table) << what;
    }
    EXPECT_FALSE(levels().GenarateLevelData(77)) << "missing file";
    EXPECT_TRUE(Logged("missing"));
    EXPECT_EQ(levels().GetLevelTargetScore(1, 2), 300) << "the held level answers as before";
}

// Two suits and three numbers make six pairs, so three copies give 18 cards: ten on the table and
// eight in the hand. Both sides are sorted before comparing, which checks the contents whatever
// the order.
TEST_F(LevelFileTest, ShufflingKeepsTheDeckAndUsesTheEngineRandomSource) {
    PutLevel(1, LevelXml(PlainRows(10), "sh", {1, 2, 3}));
    ASSERT_TRUE(levels().GenarateLevelData(1));
    auto first = Ids(levels().talbleCardList);
    std::vector<int> all = first;
    for (int id : Ids(levels().handCardList)) all.push_back(id);
    std::sort(all.begin(), all.end());
    std::vector<int> expected;
    for (int copy = 0; copy < 3; ++copy)
        for (int id : {1, 14, 2, 15, 3, 16}) expected.push_back(id);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected) << "(10 + 3) / 6 + 1 = 3 copies of the six pairs";
    // Goes back to the seed that the first deal started from. The tables match only if dealing
    // takes its random numbers from this one source.
    engine::Random::Seed(kRandomSeed);
    ASSERT_TRUE(levels().GenarateLevelData(1));
    EXPECT_EQ(Ids(levels().talbleCardList), first) << "the same seed deals the same table";
}

TEST_F(LevelFileTest, ARandomStockCardComesFromTheBuiltPairs) {
    EXPECT_EQ(levels().GetCardFromPair(), nullptr) << "nothing built yet";
    // A single suit and number leave only one pair to draw, 3 * 13 + 12 = 51, so the random choice
    // has a known result. Scale code 4 gives 0.8.
    PutLevel(1, LevelXml(PlainRows(2), "d", {12}, 0, {100, 200, 300}, 4));
    ASSERT_TRUE(levels().GenarateLevelData(1));
    auto card = levels().GetCardFromPair();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->number, 12);
    EXPECT_EQ(card->cardKind, CardKind::diamond);
    EXPECT_EQ(card->location, CardLocation::Left);
    EXPECT_TRUE(card->isFaceUp);
    EXPECT_FLOAT_EQ(card->scale, 0.8f);
}

// Nothing is dealt here: asking for a stage number is enough to have the file parsed.
TEST_F(LevelFileTest, StageNumbersAndTheParseIsHeld) {
    PutLevel(5, LevelXml(PlainRows(2), "s", {1}, 3, {120, 240, 360}, 0, "<GuideStep>2</GuideStep>"));
    EXPECT_EQ(levels().GetLevelToTalTurnCount(5), 3);
    EXPECT_EQ(levels().GetLevelTargetScore(5, 0), 120);
    EXPECT_EQ(levels().GetLevelTargetScore(5, 2), 360);
    // A plain field that is filled by the parse, so it is valid only after one of the queries
    // above.
    EXPECT_EQ(levels().guidSteps, 2);
    // With the assets gone, a second read could not succeed, so a right answer must come from the
    // held parse.
    assets.clear();
    EXPECT_EQ(levels().GetLevelTargetScore(5, 1), 240) << "the held file is not read again";
}

TEST_F(LevelFileTest, EveryObstacleCodeAndTheFixedDeckOfTheFixture) {
    PutLevelSource(8, "obstacles.xml");
    PutDeckSource(8, "obstacles_deck.txt");
    ASSERT_TRUE(levels().GenarateLevelData(8));
    // In the order of the table's cards: entry i is the one obstacle that card i carries. The
    // table has 18 cards, so the last two are not covered by this list.
    const CardTop expected[] = {CardTop::UpperTriangle, CardTop::LowerTriangle, CardTop::RemoveLetter, CardTop::Letter,
                                CardTop::Spade, CardTop::Heart, CardTop::Club, CardTop::Diamond,
                                CardTop::RemoveLetterRed, CardTop::LetterRed, CardTop::Bandage, CardTop::MossGreen,
                                CardTop::VineGreen, CardTop::MossRed, CardTop::VineRed, CardTop::Leaves};
    const auto& table = levels().talbleCardList;
    ASSERT_EQ(table.size(), 18u);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Counts the obstacles set on the card, so one that turns up in addition to the expected
        // one fails as well.
        int flags = 0;
        for (bool f : table[i]->isTopsValid) flags += f;
        EXPECT_TRUE(table[i]->Has(expected[i])) << "card " << i;
        EXPECT_EQ(flags, 1) << "card " << i;
    }
    EXPECT_EQ(table[15]->leavesLayer, 2);
    // The five cards without a number use no entry, so the table takes entries 0 to 12 of the
    // fixed deck.
    EXPECT_EQ(levels().GetTableCardWithNumberCount(8), 13);
    EXPECT_EQ(table[0]->number, 1) << "fixed deck entry 0";
    EXPECT_EQ(table[1]->number, -1) << "a lower triangle takes no entry";
    ASSERT_EQ(levels().handCardList.size(), 4u);
    // The hand continues where the table stopped, so its second card is entry 14, counted from
    // zero.
    EXPECT_EQ(levels().handCardList[1]->cardType, CardType::joker);
}

TEST_F(LevelFileTest, ThePackagedLevelsDeal) {
    // Drops the fixture's reader, so the levels come from the packaged files instead of the test's
    // own assets.
    DataUtil::SetAssetReader({});
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(levels().GenarateLevelData(level)) << "level " << level;
        EXPECT_GE(levels().handCardList.size(), 4u) << "level " << level;
        EXPECT_GT(levels().GetLevelTargetScore(level, 2), levels().GetLevelTargetScore(level, 0));
    }
    EXPECT_GE(levels().GetLevelEditorData(2).size(), static_cast<std::size_t>(LevelDeck::kMinFixedEntries))
        << "level 2's first play has a fixed deck";
}

} // namespace
