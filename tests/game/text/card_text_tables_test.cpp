/*
 * Checks the two translation tables of the card game, which together hold the texts for ids 1 to
 * 433 in 27 languages, and the lookup that reads them. The fixture joins both tables behind one
 * id, so most tests walk id by id and language by language without caring which table a row sits
 * in. Shape and header come first, then the English texts against a list, then the characters,
 * scripts and numbers of each cell, then relations between rows. The lookup tests set the global
 * current language, so they must reset it before another test runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Utf8.h"
#include "game/app/Language.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/text/LanguageCodes.h"
#include "game/text/LanguageString1.h"
#include "game/text/SolitaireTextTable.h"
#include "support/LogCapture.h"
#include "support/TextCells.h"

namespace {

constexpr int kLastId = 433;
// Splits the id range between the tables: ids up to 250 are rows of the first, and 251 to 433 are
// rows 1 to 183 of the second. The expected row counts of 251 and 184 are these plus a header row
// each.
constexpr int kLastFirstTableId = 250;
constexpr int kLanguages = 27;

// Searches the codes in column order, so the result also serves as a column index. An unknown code
// marks the test as failed but still returns 1, the English column, which lets the caller go on
// with a valid index.
int LanguageOf(std::string_view code) {
    for (int l = 1; l <= kLanguages; ++l) {
        if (LanguageCodes::Code(l) == code) return l;
    }
    ADD_FAILURE() << "no language " << code;
    return 1;
}

// Row 430 in every language: how each writes a number inside a text.
const std::map<std::string_view, std::string> kRow430 = {
    {"en", "Win 100,000 coins"},          {"es", "Gana 100,000 monedas"},      {"pt", "Ganhe 100.000 moedas"},
    {"ar", "اربح 100000 قطعة نقدية"},     {"fr", "Gagnez 100 000 pièces"},     {"ja", "100,000コインを獲得する"},
    {"de", "Gewinne 100.000 Münzen"},     {"ko", "100,000 코인 획득"},         {"hi", "100,000 सिक्के जीते"},
    {"zh", "贏得100,000個硬幣"},          {"ru", "Выиграй 100 000 монет"},     {"tr", "100.000 jeton kazan"},
    {"vi", "Kiếm được 100.000 xu"},       {"ur", "100،000 سککوں جیت"},         {"uk", "Виграй 100 000 монет"},
    {"fa", "برنده 100000 سکه"},           {"th", "รับรางวัล 100,000 เหรียญ"},     {"sr", "Освоји 100.000 новчића"},
    {"el", "Κερδίστε 100.000 νομίσματα"}, {"ro", "Câștigă 100.000 de monede"}, {"hu", "Nyerj 100 000 érmét"},
    {"cs", "Vyhrajte 100 000 mincí"},     {"lt", "Laimėk 100 000 monetų"},     {"be", "Выйграй 100 000 манет"},
    {"pl", "Wygraj 100 000 monet"},       {"bg", "Спечелете 100 000 монети"},  {"it", "Vinci 100.000 monete"},
};

// The Chinese help texts are the only cells with line breaks.
const std::map<int, size_t> kChineseLineBreaks = {{386, 2}, {387, 2}, {388, 2}, {389, 1}};

// Covers 61 rows, one more than the no-break space check in the English test, because the last
// name, 180, is written without that space.
bool IsName(int id) { return id >= 120 && id <= 180; }

// Takes in ASCII, the accented letters up to U+024F and the additional block that Vietnamese
// needs. U+00D7 and U+00F7 lie inside the accented range but are the multiplication and division
// signs, so they don't count as letters.
bool IsLatinLetter(char32_t ch) {
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') ||
           (ch >= 0xC0 && ch <= 0x24F && ch != 0xD7 && ch != 0xF7) || (ch >= 0x1E00 && ch <= 0x1EFF);
}

// Matches the invisible marks, embeddings, overrides and isolates that steer right-to-left layout.
// They can't be seen in an editor, so only a test on the code points finds one in a cell.
bool IsDirectionMark(char32_t ch) {
    return ch == 0x200E || ch == 0x200F || (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069) ||
           ch == 0x061C;
}

class CardTextTablesTest : public ::testing::Test {
protected:
    const ITextTable &first = SolitaireTextTable::langStrings();
    const ITextTable &second = LanguageString1::langStrings();

    // Turns a running id into a table and a row: 250 reads row 250 of the first table, 251 reads
    // row 251 - 250 = 1 of the second. Id 0 gives the first table's header; the second header is
    // out of reach here and has to be read from its table directly.
    const std::string &Cell(int id, int language) const {
        return id <= kLastFirstTableId ? first.Cell(id, language) : second.Cell(id - kLastFirstTableId, language);
    }
    static std::string Where(int id, int language) {
        return "id " + std::to_string(id) + " " + std::string(LanguageCodes::Code(language));
    }
};

TEST_F(CardTextTablesTest, HeaderRowsAndIdColumnsNameTheLanguagesAndIds) {
    // The shape is asserted, not just expected, so that no cell is read by index from a table of
    // the wrong size.
    ASSERT_EQ(first.RowCount(), 251);
    ASSERT_EQ(first.ColumnCount(), 28);
    ASSERT_EQ(second.RowCount(), 184);
    ASSERT_EQ(second.ColumnCount(), 28);
    const std::vector<std::string> header = {"id", "en", "es", "pt", "ar", "fr", "ja", "de", "ko", "hi",
                                             "zh", "ru", "tr", "vi", "ur", "uk", "fa", "th", "sr", "el",
                                             "ro", "hu", "cs", "lt", "be", "pl", "bg", "it"};
    for (int c = 0; c <= kLanguages; ++c) {
        EXPECT_EQ(first.Cell(0, c), header[static_cast<size_t>(c)]);
        EXPECT_EQ(second.Cell(0, c), header[static_cast<size_t>(c)]);
    }
    // Column 0 holds the running id, not the row number, so row 1 of the second table must say
    // 251. A row missing or doubled in either table shows up here.
    for (int id = 1; id <= kLastId; ++id) EXPECT_EQ(Cell(id, 0), std::to_string(id));
}

TEST_F(CardTextTablesTest, EnglishColumnsAreTheListedTexts) {
    const std::vector<std::string> listed = qvtest::ListedTexts("card_english.tsv");
    // Stops the test on a short list, since the loop below indexes it with id - 1 up to 432.
    ASSERT_EQ(listed.size(), static_cast<size_t>(kLastId));
    for (int id = 1; id <= kLastId; ++id) EXPECT_EQ(Cell(id, 1), listed[static_cast<size_t>(id - 1)]) << "id " << id;
    // The names hold a no-break space but the last, and one tutorial line a
    // double blank.
    for (int i = 1; i <= kLastId; ++i) {
        const std::string &en = Cell(i, 1);
        // Comparing two truth values checks both directions: a name that lost its no-break space
        // fails, and so does another row that gained one.
        EXPECT_EQ(en.find("\u00A0") != std::string::npos, i >= 120 && i <= 179) << "id " << i;
        EXPECT_EQ(en.find("  ") != std::string::npos, i == 276) << "id " << i;
    }
}

TEST_F(CardTextTablesTest, EveryCellIsPlainTextThatKeepsItsNumbers) {
    const int zh = LanguageOf("zh");
    for (int id = 1; id <= kLastId; ++id) {
        // Decoded once for each id, as the measure for the numbers in the other 26 languages.
        const std::vector<long long> englishNumbers = qvtest::Numbers(engine::Utf8::Decode(Cell(id, 1)));
        for (int l = 1; l <= kLanguages; ++l) {
            const std::string &cell = Cell(id, l);
            const std::u32string text = engine::Utf8::Decode(cell);
            SCOPED_TRACE(Where(id, l) + ": " + cell);
            // Ends the test on an empty cell, because front() and back() below need at least one
            // character.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.find(engine::Utf8::kReplacement), std::u32string::npos) << "not UTF-8";
            EXPECT_FALSE(qvtest::IsBlank(text.front()) || qvtest::IsBlank(text.back()));
            // Besides braces, angle brackets and the ASCII percent sign, this bars the Arabic
            // (U+066A) and full-width (U+FF05) percent signs, so a translated percent sign can't
            // slip through.
            EXPECT_EQ(text.find_first_of(U"{}%<>\u066A\uFF05"), std::u32string::npos);
            auto lineBreaks = kChineseLineBreaks.find(id);
            // Both the row and the language must match: row 386 may have two breaks in Chinese and
            // none in any other column.
            const bool chineseHelp = l == zh && lineBreaks != kChineseLineBreaks.end();
            const size_t wantBreaks = chineseHelp ? lineBreaks->second : 0;
            size_t breaks = 0;
            for (char32_t ch : text) {
                EXPECT_LE(ch, 0xFFFFu) << "outside the Basic Multilingual Plane";
                EXPECT_FALSE(IsDirectionMark(ch));
                if (ch == U'\n') {
                    ++breaks;
                } else {
                    // Line feeds are counted in the branch above, so what fails here is every
                    // other control character, tab and carriage return included, and the Unicode
                    // line and paragraph separators.
                    EXPECT_FALSE(ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0x2028 || ch == 0x2029)
                        << "control character U+" << std::hex << static_cast<int>(ch);
                }
            }
            EXPECT_EQ(breaks, wantBreaks);
            // Names are exempt, and so is row 430, whose digit grouping changes with the language;
            // its texts are compared word for word in a test of their own.
            if (!IsName(id) && id != 430) {
                EXPECT_EQ(qvtest::Numbers(text), englishNumbers);
            }
        }
    }
}

TEST_F(CardTextTablesTest, EachColumnKeepsToItsScript) {
    for (std::string_view code : {"ar", "ur", "fa", "sr"}) {
        const int l = LanguageOf(code);
        const bool serbian = code == "sr";
        for (int id = 1; id <= kLastId; ++id) {
            for (char32_t ch : engine::Utf8::Decode(Cell(id, l))) {
                const std::string where = Where(id, l) + " U+" + std::to_string(static_cast<int>(ch));
                // Serbian is held to Cyrillic, so one Latin letter fails, even one that looks the
                // same on screen. The Arabic-script rules below don't apply to it.
                if (serbian) {
                    EXPECT_FALSE(IsLatinLetter(ch)) << where;
                    continue;
                }
                // Presentation forms are ready-shaped glyph variants of Arabic letters. Cells must
                // hold the basic letters, or the same word could be stored in two ways that don't
                // compare equal.
                EXPECT_FALSE((ch >= 0xFB50 && ch <= 0xFDFF) || (ch >= 0xFE70 && ch <= 0xFEFF))
                    << "presentation form " << where;
                // The first table's Arabic-script letters all come from the Arabic
                // block.
                if (id <= kLastFirstTableId) {
                    // Digits, ASCII punctuation and the general punctuation from U+2000 up still
                    // pass; letters of other scripts below that point don't.
                    EXPECT_FALSE(IsLatinLetter(ch) || (ch >= 0x250 && ch < 0x600) || (ch > 0x6FF && ch < 0x2000))
                        << where;
                }
            }
        }
    }
}

TEST_F(CardTextTablesTest, RowsThatShareATextAgreeAndTheNextLifeRowsDifferInHindi) {
    // Row 350 is paired with each of 351 to 359, which makes all ten rows equal to one another.
    // Changing one of them in any language means changing them all.
    const std::vector<std::pair<int, int>> equal = {{20, 38},   {9, 60},    {110, 111}, {199, 201}, {308, 311},
                                                    {402, 410}, {350, 351}, {350, 352}, {350, 353}, {350, 354},
                                                    {350, 355}, {350, 356}, {350, 357}, {350, 358}, {350, 359}};
    for (int l = 1; l <= kLanguages; ++l) {
        for (const auto &[id, other] : equal) EXPECT_EQ(Cell(id, l), Cell(other, l)) << Where(id, l) << " vs " << other;
    }
    // Equal English doesn't make two rows interchangeable: 24 and 49 part in Hindi, which is why
    // they are missing from the pairs above.
    EXPECT_EQ(Cell(24, 1), Cell(49, 1));
    EXPECT_NE(Cell(24, LanguageOf("hi")), Cell(49, LanguageOf("hi")));
}

TEST_F(CardTextTablesTest, RowFourHundredThirtyIsGivenInEveryLanguage) {
    for (int l = 1; l <= kLanguages; ++l) EXPECT_EQ(Cell(430, l), kRow430.at(LanguageCodes::Code(l))) << Where(430, l);
    EXPECT_EQ(Cell(433, LanguageOf("it")), "10 monete");
}

TEST_F(CardTextTablesTest, PlayersNamesAreDistinctAndFoundNowhereElse) {
    for (int l = 1; l <= kLanguages; ++l) {
        std::set<std::string> others;
        for (int id = 1; id <= kLastId; ++id) {
            if (!IsName(id)) others.insert(Cell(id, l));
        }
        // The other texts are gathered before the names are checked, so a name is compared with
        // rows on both sides of the 120 to 180 block. Sets are built afresh for each language; the
        // same name in two languages is fine.
        std::set<std::string> names;
        for (int id = 120; id <= 180; ++id) {
            EXPECT_TRUE(names.insert(Cell(id, l)).second) << Where(id, l) << " twice";
            EXPECT_EQ(others.count(Cell(id, l)), 0u) << Where(id, l);
        }
    }
    // These languages give the simulated players names of their own kind.
    for (std::string_view code : {"es", "ja", "zh", "vi"}) {
        const int l = LanguageOf(code);
        for (int id = 120; id <= 180; ++id) EXPECT_NE(Cell(id, l), Cell(id, 1)) << Where(id, l);
    }
}

struct LookupCase {
    std::string_view language;
    int id;
    std::string text;
};

void PrintTo(const LookupCase &c, std::ostream *os) { *os << c.language << " id " << c.id; }

class CardLookupOfTheRealTables : public ::testing::TestWithParam<LookupCase> {
protected:
    // Runs after a failed case too, so the language one case sets can't leak into the next.
    void TearDown() override { Language::Reset(); }
};

TEST_P(CardLookupOfTheRealTables, ReadsTheCellOfTheCurrentLanguage) {
    qvtest::LogCapture problems{engine::LogLevel::Warning};
    Language::currentLanguage = LanguageOf(GetParam().language);
    EXPECT_EQ(MultiLanguageSolitaire::GetLanguageStringById(GetParam().id), GetParam().text);
    // An expected empty text stands for an id outside the tables, which must log exactly one
    // problem; a found cell must log none.
    EXPECT_EQ(problems.Count(), GetParam().text.empty() ? 1u : 0u);
}

// Covers the header row, both sides of the seam between the tables (250 and 251), the last id, and
// 434 as the first id past the end.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CardLookupOfTheRealTables,
    ::testing::Values(LookupCase{"en", 0, "en"}, LookupCase{"it", 0, "it"}, LookupCase{"en", 1, "Play Game"},
                      LookupCase{"en", 20, "OK"}, LookupCase{"en", 38, "OK"},
                      LookupCase{"en", 250, "Watch an ad for double points"}, LookupCase{"en", 251, "Watch Ad"},
                      LookupCase{"en", 433, "10 coins"}, LookupCase{"ru", 430, "Выиграй 100 000 монет"},
                      LookupCase{"it", 433, "10 monete"}, LookupCase{"en", 434, ""}, LookupCase{"en", 601, ""}));

// Compares addresses, not texts, so a lookup that lands on a twin row fails: 20 and 38 both read
// "OK" in English but are different cells.
TEST(CardLookupAcrossTheTables, EachIdReadsItsOwnRowInEveryLanguage) {
    qvtest::LogCapture problems{engine::LogLevel::Warning};
    for (int l = 1; l <= kLanguages; ++l) {
        Language::currentLanguage = l;
        for (int id = 0; id <= kLastId; ++id) {
            const std::string &want = id <= kLastFirstTableId
                                          ? SolitaireTextTable::langStrings().Cell(id, l)
                                          : LanguageString1::langStrings().Cell(id - kLastFirstTableId, l);
            EXPECT_EQ(&MultiLanguageSolitaire::GetLanguageStringById(id), &want) << "language " << l << " id " << id;
        }
    }
    // There is no fixture here to reset the language, so the test does it itself; the checks above
    // don't end the test early, so this line is reached after a mismatch.
    Language::Reset();
    EXPECT_EQ(problems.Count(), 0u);
}

} // namespace
