/*
 * Turns the text of a level's XML into grid rows, stage values and generator flags, and refuses a
 * file that could not be played. Parse reads the required lists first, then the optional single
 * numbers, and finally checks the content as a whole. The first failing stage ends the parse with
 * its reason in `error`. The query methods then derive scales, counts, suits and numbers from the
 * parsed lists without changing them.
 */
#include "game/cardgame/board/LevelFile.h"

#include <charconv>

#include "engine/io/Xml.h"
#include "game/cardgame/board/LevelCardCode.h"

namespace {

// Maps the position of a suit flag to the suit value used in card ids, because the file lists the
// suits in another order: flag 0 means suit 3, flag 1 means suit 1.
constexpr int kSuitOfFlag[4] = {3, 1, 2, 4};
constexpr int kFirstNumberFlag = 4;
constexpr int kStarCount = 3;

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The whole piece must be one integer: " +5 " gives 5, while "5x", an empty piece or a number too
// large for int gives nothing. The plus is removed by hand because from_chars does not accept it.
std::optional<int> ParseInt(std::string_view piece) {
    piece = Trim(piece);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

// The integers of a required node; nothing (and the reason) when it is absent or unreadable.
std::optional<std::vector<int>> Required(const engine::XmlNode& root, const char* name, std::string& error) {
    const engine::XmlNode node = root.Child(name);
    if (!node) {
        error = std::string("no \"") + name + "\" node";
        return std::nullopt;
    }
    auto values = LevelFile::ParseIntList(node.Text());
    if (!values) error = std::string("\"") + name + "\" holds a piece that is not an integer";
    return values;
}

// The single integer of an optional node: 0 when absent, nothing when unreadable.
std::optional<int> Optional(const engine::XmlNode& root, const char* name, std::string& error) {
    const engine::XmlNode node = root.Child(name);
    if (!node) return 0;
    auto value = ParseInt(node.Text());
    if (!value) error = std::string("\"") + name + "\" is not an integer";
    return value;
}

// Returns the reason a file is refused, or nothing when it passes. The length of the stage values
// is checked before the third star target is read, so a short list is reported as such and not as
// a target of 0.
std::optional<std::string> CheckContent(const LevelFile& f) {
    if (f.levelCards.empty()) return "the card grid has no header row";
    if (static_cast<int>(f.levelGens.size()) < LevelFile::kGenCount) return "\"GenData\" has fewer than 17 flags";
    if (static_cast<int>(f.levelConfigs.size()) < LevelFile::kFirstStarIndex + kStarCount)
        return "\"StageData\" has too few values for the star targets";
    if (f.Config(LevelFile::kFirstStarIndex + kStarCount - 1) <= 0) return "the third star target is not above 0";
    // Without a suit or a number the pair list would be empty and no deck could be generated.
    if (f.SelectedSuits().empty()) return "no suit is selected";
    if (f.SelectedNumbers().empty()) return "no number is selected";
    return std::nullopt;
}

} // namespace

// One bad piece rejects the whole list, so columns cannot shift. An empty text and a trailing
// comma are rejected too, as both leave an empty piece: "1,2," gives nothing.
std::optional<std::vector<int>> LevelFile::ParseIntList(std::string_view text) {
    std::vector<int> out;
    while (true) {
        const auto comma = text.find(',');
        auto value = ParseInt(text.substr(0, comma));
        if (!value) return std::nullopt;
        out.push_back(*value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

std::optional<LevelFile> LevelFile::Parse(std::string_view xml, std::string& error) {
    auto doc = engine::Xml::Parse(xml);
    if (!doc) {
        error = "not XML (" + doc.error() + ")";
        return std::nullopt;
    }
    const engine::XmlNode root = doc.value().Element();
    if (!root || root.Name() != "Root") {
        error = "no \"Root\" element";
        return std::nullopt;
    }
    LevelFile f;
    auto grid = Required(root, "LevelData", error);
    if (!grid) return std::nullopt;
    // Values left over after the last full row are dropped. Adding to r, rather than subtracting
    // from the unsigned size, keeps the test right for a grid shorter than one row.
    for (std::size_t r = 0; r + kColumns <= grid->size(); r += kColumns) {
        Row row{};
        for (int c = 0; c < kColumns; ++c) row[c] = (*grid)[r + c];
        f.levelCards.push_back(row);
    }
    auto stage = Required(root, "StageData", error);
    if (!stage) return std::nullopt;
    f.levelConfigs = std::move(*stage);
    auto gens = Required(root, "GenData", error);
    if (!gens) return std::nullopt;
    f.levelGens = std::move(*gens);
    auto pre = Optional(root, "PreData", error);
    auto guide = Optional(root, "GuideStep", error);
    auto leaves = Optional(root, "LeavesLayer", error);
    // All three are read before this test, so if several are unreadable, `error` names the last of
    // them.
    if (!pre || !guide || !leaves) return std::nullopt;
    f.preTotalCardCount = *pre;
    f.guidSteps = *guide;
    f.leavesLayer = *leaves;
    if (auto problem = CheckContent(f)) {
        error = *problem;
        return std::nullopt;
    }
    return f;
}

// Codes 0 to 6 pick from the table, so 3 gives 0.85. Codes from 11 up are percentages, so 85 also
// gives 0.85. Negative codes and 7 to 10 fall back to full size.
float LevelFile::ScaleOfCode(int code) {
    static constexpr float kScales[] = {1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f};
    if (code >= 0 && code <= 6) return kScales[code];
    if (code >= 11) return static_cast<float>(code) / 100.0f;
    return 1.0f;
}

// Counts the rows that will take a deck entry. LevelDataManager compares this with the deck size
// before dealing, so the row range and the test must stay the same as in its TableModels.
int LevelFile::NumberedTableCardCount() const {
    int n = 0;
    for (int r = FirstCardRow(); r < EndCardRow(); ++r) n += LevelCardCode::TakesDeckEntry(levelCards[r][0]) ? 1 : 0;
    return n;
}

// A missing index reads as 0, so a caller that must tell a missing value from a written 0 has to
// check the list's size itself.
int LevelFile::Config(int index) const {
    return index >= 0 && index < static_cast<int>(levelConfigs.size()) ? levelConfigs[index] : 0;
}

// The result follows flag order, not suit order: with all four flags set it is 3, 1, 2, 4, and the
// pair list inherits that order. Only a flag of exactly 1 selects.
std::vector<int> LevelFile::SelectedSuits() const {
    std::vector<int> out;
    for (int i = 0; i < 4 && i < static_cast<int>(levelGens.size()); ++i)
        if (levelGens[i] == 1) out.push_back(kSuitOfFlag[i]);
    return out;
}

std::vector<int> LevelFile::SelectedNumbers() const {
    std::vector<int> out;
    // The number flags follow the four suit flags: index 4 selects number 1 and index 16 selects
    // number 13.
    for (int i = kFirstNumberFlag; i < kGenCount && i < static_cast<int>(levelGens.size()); ++i)
        if (levelGens[i] == 1) out.push_back(i - kFirstNumberFlag + 1);
    return out;
}
