/*
 * Checks the mall game's translation table of 347 texts in 16 languages, and the lookup on top of
 * it. Two hand-kept lists drive much of the work: one notes which cells repeat the English, the
 * other which pairs of rows must agree or differ and in which languages. Both name languages by
 * code, which is turned into column numbers when a test runs. The table tests read cells directly,
 * while the lookup tests go through the global current language and reset it afterwards, and also
 * watch the log for warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "game/app/Language.h"
#include "game/app/MultiLanguage.h"
#include "game/text/LanguageCodes.h"
#include "game/text/MallTextTable.h"
#include "support/LogCapture.h"
#include "support/TextCells.h"

namespace {

constexpr int kLastId = 347;
// Counts the language columns. With the id column in front, the table is 16 + 1 = 17 columns wide,
// and language numbers above 16 have no column of their own.
constexpr int kLastLanguage = 16;
// Kept as a string because the character takes two bytes in UTF-8; searching and replacing must
// treat both as one unit.
const std::string kNoBreakSpace = "\u00A0";

// Returns the column of a code. A misspelt code in one of the lists below fails the test and falls
// back to 1, so the run continues on the English column instead of an invalid index.
int LanguageOf(std::string_view code) {
    for (int l = 1; l <= kLastLanguage; ++l) {
        if (LanguageCodes::Code(l) == code) return l;
    }
    ADD_FAILURE() << "no language " << code;
    return 1;
}

// "de tr uk" as language numbers; "all" is every language.
std::set<int> Languages(std::string_view codes) {
    // Splits at whitespace, so a list without codes gives an empty set and a loop over it does
    // nothing. "de tr uk" gives {7, 12, 15}.
    std::set<int> out;
    if (codes == "all") {
        for (int l = 1; l <= kLastLanguage; ++l) out.insert(l);
        return out;
    }
    std::istringstream in{std::string(codes)};
    for (std::string code; in >> code;) out.insert(LanguageOf(code));
    return out;
}

// The rows whose cell in the named languages is the English text itself.
const std::map<int, std::string_view> kRepeatsEnglish = {
    {3, "de tr uk"}, {4, "es de uk"}, {15, "pt fr"}, {24, "ur"}, {26, "es pt fr de"}, {28, "pt fr de uk"},
    {42, "es fr de ru uk"}, {47, "es pt fr de uk"}, {48, "de"}, {51, "de"}, {52, "ru"}, {54, "fr de"},
    {76, "ru uk"}, {77, "ur uk"}, {84, "de tr"}, {102, "uk"}, {103, "es pt ar fr ja de ko hi zh ru tr"},
    {104, "es pt ar fr ja de ko hi zh ru tr"}, {106, "fr"}, {110, "es pt fr"}, {115, "fr"}, {182, "fr de fa"},
    {183, "pt de"}, {184, "de"}, {197, "de uk"}, {203, "ar"}, {223, "pt"}, {229, "ar"}, {247, "pt de tr"},
    {249, "de"}, {268, "fr"}, {298, "uk"}, {306, "uk"}, {310, "es pt ar fr ja de ko hi zh ru"},
    {327, "es pt fr de uk"}, {328, "uk"}, {331, "es de ru vi uk"}, {332, "es pt de ru uk"}, {336, "es fr ru"},
};

// The two code lists of an entry share no language and together name all 16, so each pair is
// settled for every column. A new language has to be added to one side of each entry that doesn't
// say "all".
struct Pair {
    int id;
    int other;
    std::string_view equalIn;
    std::string_view differentIn;
};

// For rows 17 and 65, for instance, 14 languages must agree while Chinese and Vietnamese must
// differ. Merging such rows because their English matches would lose those two translations.
const Pair kPairs[] = {
    {7, 45, "all", ""},
    {16, 64, "all", ""},
    {19, 60, "all", ""},
    {103, 104, "all", ""},
    {213, 219, "all", ""},
    {17, 65, "en es pt ar fr ja de ko hi ru tr ur uk fa", "zh vi"},
    {18, 66, "pt ar fr ja de ko hi zh ru vi", "en es tr ur uk fa"},
    {258, 337, "en es pt ar fr ja de ko hi zh ru ur fa", "tr vi uk"},
    {3, 197, "", "all"},
    {63, 16, "", "all"},
    {63, 17, "", "all"},
    {63, 18, "", "all"},
};

class MallTextTableTest : public ::testing::Test {
protected:
    const ITextTable& table = MallTextTable::langStrings();

    const std::string& Cell(int id, int language) const { return table.Cell(id, language); }
    // Tells what the list says, not what the table holds; the test of the repeated cells ties the
    // two together. Rows absent from the list count as translated in every language.
    bool Repeats(int id, int language) const {
        auto it = kRepeatsEnglish.find(id);
        return it != kRepeatsEnglish.end() && Languages(it->second).count(language) > 0;
    }
    // Goes by the code, not by a fixed column number, as the three columns aren't next to each
    // other: they are 4, 14 and 16.
    static bool InArabicScriptColumn(int language) {
        const std::string_view code = LanguageCodes::Code(language);
        return code == "ar" || code == "ur" || code == "fa";
    }
};

TEST_F(MallTextTableTest, HeaderRowAndIdColumnNameTheLanguagesAndIds) {
    // Row 0 is the header, hence one row more than there are ids. Both sizes are asserted before
    // any cell is read by index.
    ASSERT_EQ(table.RowCount(), kLastId + 1);
    ASSERT_EQ(table.ColumnCount(), kLastLanguage + 1);
    const std::vector<std::string> header = {"id", "en", "es", "pt", "ar", "fr", "ja", "de", "ko",
                                             "hi", "zh", "ru", "tr", "vi", "ur", "uk", "fa"};
    for (int c = 0; c <= kLastLanguage; ++c) EXPECT_EQ(Cell(0, c), header[static_cast<size_t>(c)]);
    for (int r = 1; r <= kLastId; ++r) EXPECT_EQ(Cell(r, 0), std::to_string(r));
}

TEST_F(MallTextTableTest, EnglishColumnIsTheListedTexts) {
    const std::vector<std::string> listed = qvtest::ListedTexts("mall_english.tsv");
    // Guards the index id - 1 in the loop below against a list that is too short.
    ASSERT_EQ(listed.size(), static_cast<size_t>(kLastId));
    for (int id = 1; id <= kLastId; ++id) EXPECT_EQ(Cell(id, 1), listed[static_cast<size_t>(id - 1)]) << "id " << id;
}

TEST_F(MallTextTableTest, EnglishSpacesAreOrdinaryBesidesTheNamesAndOneDoubleBlank) {
    for (int id = 1; id <= kLastId; ++id) {
        const std::string& en = Cell(id, 1);
        const bool name = id >= 120 && id <= 179;
        // Works in both directions: each of the rows 120 to 179 must have a no-break space and no
        // other row may. The same holds for the double blank in row 56 below.
        EXPECT_EQ(en.find(kNoBreakSpace) != std::string::npos, name) << "id " << id;
        EXPECT_EQ(en.find("  ") != std::string::npos, id == 56) << "id " << id;
    }
}

TEST_F(MallTextTableTest, EveryCellIsOneTrimmedLineWithoutFormatFields) {
    // The only rows that may show a percent sign, and they must show one in every language.
    const std::set<int> percentRows = {192, 195, 296, 300};
    for (int id = 1; id <= kLastId; ++id) {
        for (int l = 1; l <= kLastLanguage; ++l) {
            const std::string& cell = Cell(id, l);
            const std::u32string text = engine::Utf8::Decode(cell);
            SCOPED_TRACE("id " + std::to_string(id) + " " + std::string(LanguageCodes::Code(l)) + ": " + cell);
            // Must stop the test on an empty cell, since front() and back() are called on the text
            // further down.
            ASSERT_FALSE(text.empty());
            // Counts decoded characters, not bytes, so scripts that take several bytes a letter
            // get the same limit as English.
            EXPECT_LE(text.size(), 203u);
            EXPECT_EQ(text.find(U'\uFFFD'), std::u32string::npos) << "not UTF-8";
            EXPECT_EQ(text.find_first_of(U"\n\r\u2028\u2029"), std::u32string::npos);
            EXPECT_FALSE(qvtest::IsBlank(text.front()) || qvtest::IsBlank(text.back()));
            EXPECT_EQ(text.find_first_of(U"{}"), std::u32string::npos);
            // Accepts the ASCII, Arabic and full-width signs alike, because the Arabic-script and
            // the Chinese and Japanese columns use their own.
            const bool percent = text.find_first_of(U"%\u066A\uFF05") != std::u32string::npos;
            EXPECT_EQ(percent, percentRows.count(id) > 0);
            // Looks at each ASCII percent sign in turn. A letter straight after it would read as a
            // format field such as "%d"; a digit, as in the Turkish "%100", is fine, and a sign at
            // the very end counts as followed by a space.
            for (size_t p = text.find(U'%'); p != std::u32string::npos; p = text.find(U'%', p + 1)) {
                const char32_t next = p + 1 < text.size() ? text[p + 1] : U' ';
                EXPECT_FALSE((next >= U'a' && next <= U'z') || (next >= U'A' && next <= U'Z')) << "%" << char(next);
            }
            // "Up to" shows the amount only outside English; every other number stays as written.
            if (id == 318 && l != 1) {
                EXPECT_EQ(qvtest::Numbers(text), std::vector<long long>{30});
            } else if (id != 318 && (id < 120 || id > 179)) {
                // Names are left out; for the rest, the numbers must match the English in value
                // and order, so a dropped or altered amount is caught.
                EXPECT_EQ(qvtest::Numbers(text), qvtest::Numbers(engine::Utf8::Decode(Cell(id, 1))));
            }
        }
    }
}

TEST_F(MallTextTableTest, ArabicScriptColumnsUseArabicLettersOnly) {
    for (int l = 1; l <= kLastLanguage; ++l) {
        if (!InArabicScriptColumn(l)) continue;
        for (int id = 1; id <= kLastId; ++id) {
            // Cells noted as repeating the English hold Latin letters by design, so the script
            // rules would fail them.
            if (Repeats(id, l)) continue;
            for (char32_t ch : engine::Utf8::Decode(Cell(id, l))) {
                // Reaches beyond Latin up to U+05FF, which also shuts out Greek, Cyrillic and
                // Hebrew letters. The multiplication sign U+00D7 falls in that range and is let
                // through in the check below.
                const bool latin = (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= 0xC0 && ch < 0x600);
                const bool presentationForm = ch >= 0xFB50 && ch <= 0xFEFF;
                const bool directionMark = ch == 0x200E || ch == 0x200F || (ch >= 0x202A && ch <= 0x202E) ||
                                           (ch >= 0x2066 && ch <= 0x2069) || ch == 0x061C;
                EXPECT_FALSE((latin && ch != U'\u00D7') || presentationForm || directionMark)
                    << "id " << id << " " << LanguageCodes::Code(l) << " U+" << std::hex << static_cast<int>(ch);
            }
        }
    }
}

TEST_F(MallTextTableTest, ExactlyTheNotedCellsRepeatTheEnglish) {
    std::map<int, int> repeatsPerLanguage;
    for (int id = 1; id <= kLastId; ++id) {
        for (int l = 2; l <= kLastLanguage; ++l) {
            // Fails on an unlisted cell that equals the English, a likely sign of a forgotten
            // translation, and also on a listed cell that has since been translated. Either change
            // must be made in the list too.
            EXPECT_EQ(Cell(id, l) == Cell(id, 1), Repeats(id, l))
                << "id " << id << " " << LanguageCodes::Code(l) << ": " << Cell(id, l);
            // Counts entries of the list, so the totals below catch a slip in editing it.
            // Vietnamese, for example, has one entry, row 331, and Persian one, row 182.
            if (Repeats(id, l)) ++repeatsPerLanguage[l];
        }
    }
    const std::map<std::string_view, int> expected = {{"es", 12}, {"pt", 13}, {"ar", 5},  {"fr", 16}, {"ja", 3},
                                                      {"de", 22}, {"ko", 3},  {"hi", 3},  {"zh", 3},  {"ru", 9},
                                                      {"tr", 5},  {"vi", 1},  {"ur", 2},  {"uk", 15}, {"fa", 1}};
    for (const auto& [code, count] : expected) EXPECT_EQ(repeatsPerLanguage[LanguageOf(code)], count) << code;
}

// Walks both language lists of each pair. An entry with "all" on one side has nothing to check on
// the other.
TEST_F(MallTextTableTest, TwinRowsAgreeAndNamedRowsDiffer) {
    for (const Pair& p : kPairs) {
        for (int l : Languages(p.equalIn)) {
            EXPECT_EQ(Cell(p.id, l), Cell(p.other, l)) << p.id << " vs " << p.other << " in " << LanguageCodes::Code(l);
        }
        for (int l : Languages(p.differentIn)) {
            EXPECT_NE(Cell(p.id, l), Cell(p.other, l)) << p.id << " vs " << p.other << " in " << LanguageCodes::Code(l);
        }
    }
}

// Pins cells that are only fragments of a sentence. Rewording one so that it reads well alone
// would break the text it is joined into, so such a change has to look at the joined result.
TEST_F(MallTextTableTest, CellsThatCallersJoinKeepTheirFixedForms) {
    struct Fixed {
        int id;
        std::string_view code;
        std::string text;
    };
    // Sentences assembled in the English word order: "Obtienes 50x 5m", "x4 para 5m",
    // "あなたのフードモールは生成します 40% より多くの収入", "2x の収入 1h", "日 1".
    const Fixed fixed[] = {{316, "es", "Obtienes"},
                           {307, "es", "para"},
                           {209, "ja", "あなたのフードモールは生成します"},
                           {220, "ja", "より多くの収入"},
                           {258, "ja", "の収入"},
                           {263, "ja", "日"}};
    for (const Fixed& f : fixed) EXPECT_EQ(Cell(f.id, LanguageOf(f.code)), f.text) << f.id << " " << f.code;
    for (std::string_view code : {"ja", "zh"}) {
        // The Chinese and Japanese cells end in the full-width colon, which is a different
        // character from the ASCII one, so whatever is appended follows directly after it.
        EXPECT_TRUE(Cell(185, LanguageOf(code)).ends_with("：")) << code;
        for (int id : {192, 195}) EXPECT_NE(Cell(id, LanguageOf(code)).find("％"), std::string::npos) << code;
    }
    for (std::string_view code : {"ar", "ur", "fa"}) {
        for (int id : {192, 195}) EXPECT_NE(Cell(id, LanguageOf(code)).find("٪"), std::string::npos) << code;
    }
    // Turkish puts the sign before the number: "%100".
    for (int id : {192, 195}) {
        const std::string& tr = Cell(id, LanguageOf("tr"));
        const size_t p = tr.find('%');
        ASSERT_LT(p + 1, tr.size()) << tr;
        EXPECT_TRUE(tr[p + 1] >= '0' && tr[p + 1] <= '9') << tr;
    }
}

// Uniqueness is judged within one language. A name must neither occur twice among the 60 nor equal
// any other text of that column, so a name can be told apart by its text alone.
TEST_F(MallTextTableTest, ManagerNamesAreSixtyDistinctNamesFoundNowhereElse) {
    for (int l = 1; l <= kLastLanguage; ++l) {
        std::set<std::string> others;
        for (int id = 1; id <= kLastId; ++id) {
            if (id < 120 || id > 179) others.insert(Cell(id, l));
        }
        std::set<std::string> names;
        for (int id = 120; id <= 179; ++id) {
            EXPECT_TRUE(names.insert(Cell(id, l)).second) << "id " << id << " twice in " << LanguageCodes::Code(l);
            EXPECT_EQ(others.count(Cell(id, l)), 0u) << "id " << id << " " << LanguageCodes::Code(l);
        }
    }
    // Latin-script columns that keep the English names write them with an ordinary space.
    for (std::string_view code : {"pt", "fr", "de", "tr"}) {
        for (int id = 120; id <= 179; ++id) {
            std::string plain = Cell(id, 1);
            // Relies on every English name holding a no-break space, as the spacing test demands:
            // replace() throws when find() comes back empty-handed. This one-character difference
            // is also why the name rows don't appear in the list of cells that repeat the English.
            plain.replace(plain.find(kNoBreakSpace), kNoBreakSpace.size(), " ");
            EXPECT_EQ(Cell(id, LanguageOf(code)), plain) << code;
        }
    }
}

// Takes the language as a number, not a code, so that a case can also ask for column 0, the ids.
struct LookupCase {
    int language;
    int id;
    std::string text;
};

// GoogleTest picks this up to describe the parameter, so a failing case is named by its language
// and id.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << "language " << c.language << " id " << c.id; }

class MallLookupOfTheRealTable : public ::testing::TestWithParam<LookupCase> {
protected:
    // The current language is global, so it is put back after every case, whether it passed or
    // not.
    void TearDown() override { Language::Reset(); }
};

TEST_P(MallLookupOfTheRealTable, ReadsTheCellOfTheCurrentLanguage) {
    // Set up before the lookup so that a warning it logs is counted. Ids outside the table must
    // give an empty text and one warning; all others must stay silent.
    qvtest::LogCapture problems{engine::LogLevel::Warning};
    Language::currentLanguage = GetParam().language;
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(GetParam().id), GetParam().text);
    EXPECT_EQ(problems.Count(), GetParam().text.empty() ? 1u : 0u);
}

// Besides ordinary cells, these try the header row, the id column through language 0, and the ids
// just outside the table: 348 is one past the last, and -1 lies before the first.
INSTANTIATE_TEST_SUITE_P(EdgeCases, MallLookupOfTheRealTable,
                         ::testing::Values(LookupCase{1, 1, "Languages"}, LookupCase{10, 1, "語言"},
                                           LookupCase{16, 1, "زبان ها"}, LookupCase{1, 0, "en"},
                                           LookupCase{7, 0, "de"}, LookupCase{16, 0, "fa"},
                                           LookupCase{0, 347, "347"}, LookupCase{1, 347, "Duration"},
                                           LookupCase{7, 3, "Boost!"}, LookupCase{1, 348, ""},
                                           LookupCase{4, -1, ""}));

// Language numbers from 17 up to the game's full count must fall back to English without a
// warning. The check compares addresses, so the lookup has to return the English cell itself, and
// id 0 gives the English header.
TEST(MallLookupBeyondTheColumns, LanguagesWithoutAColumnShowTheEnglishCell) {
    const ITextTable& table = MallTextTable::langStrings();
    qvtest::LogCapture problems{engine::LogLevel::Warning};
    for (int l = kLastLanguage + 1; l <= Language::kCount; ++l) {
        Language::currentLanguage = l;
        for (int id = 0; id <= kLastId; ++id) {
            EXPECT_EQ(&MultiLanguage::GetLanguageStringById(id), &table.Cell(id, 1)) << "language " << l << " id " << id;
        }
    }
    // Done by hand because this test has no fixture to tidy up after it.
    Language::Reset();
    EXPECT_EQ(problems.Count(), 0u);
}

} // namespace
