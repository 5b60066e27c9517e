#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One level's definition as read from its XML: the card grid (7 columns a row; row 0 is a
// header whose column 5 is the scale code, the last row is ignored), the level's numbers by
// index, the 17 deck flags and the optional deck size, tutorial steps and leaves count.
class LevelFile {
public:
    static constexpr int kColumns = 7;
    static constexpr int kGenCount = 17;
    // Indices of "StageData" read by the board.
    static constexpr int kTurnoverIndex = 3;
    static constexpr int kFirstStarIndex = 9;
    static constexpr int kCopiesIndex = 13;
    // The highest level whose deck copies are worked out from its table; later ones read them.
    static constexpr int kLastComputedCopiesLevel = 144;

    using Row = std::array<int, kColumns>;

    std::vector<Row> levelCards;
    std::vector<int> levelConfigs;
    std::vector<int> levelGens;
    int preTotalCardCount = 0;
    int guidSteps = 0;
    int leavesLayer = 0;

    // Nothing, with the reason in `error`, when the text is not a usable level: no "Root", a
    // required node missing, a piece that is not an integer, no header column 5, fewer than 17
    // deck flags, too few level numbers for its stars, no suit or no number selected, or a
    // third star target of 0 or less.
    static std::optional<LevelFile> Parse(std::string_view xml, std::string& error);
    // Comma-separated integers, each piece trimmed and optionally signed; nothing when a piece
    // is not an integer.
    static std::optional<std::vector<int>> ParseIntList(std::string_view text);

    // Rows 1 to rows-2: the table cards in deal order.
    int FirstCardRow() const { return 1; }
    int EndCardRow() const { return levelCards.empty() ? 1 : static_cast<int>(levelCards.size()) - 1; }
    int ScaleCode() const { return levelCards.empty() ? 0 : levelCards[0][5]; }
    static float ScaleOfCode(int code);
    float Scale() const { return ScaleOfCode(ScaleCode()); }
    // Table cards that take a deck entry for their number and suit.
    int NumberedTableCardCount() const;
    // The level number at `index`, or 0 when the file has fewer.
    int Config(int index) const;
    // Suit values (clubs 3, spades 1, hearts 2, diamonds 4) and numbers the deck flags select,
    // in flag order.
    std::vector<int> SelectedSuits() const;
    std::vector<int> SelectedNumbers() const;
};
