#pragma once
#include <string_view>
#include <vector>

class CardModel;
class LevelFile;

// Decks of pair ids: id = (suit value - 1) x 13 + number, so spades 1-13, hearts 14-26,
// clubs 27-39, diamonds 40-52; 53 is the joker (fixed decks only).
class LevelDeck {
public:
    static constexpr int kJokerId = 53;
    // Fixed-deck lines shorter than this fall back to a generated deck.
    static constexpr int kMinFixedEntries = 11;

    // One id per selected number and selected suit, numbers outermost.
    static std::vector<int> PairList(const LevelFile& file);
    // The unshuffled deck of `level`: the pair list repeated, cut to the deck size.
    static std::vector<int> OrderedDeck(const LevelFile& file, int level, const std::vector<int>& pairs);
    // Fisher-Yates with the engine's random source.
    static void Shuffle(std::vector<int>& deck);
    // The entries of one deck-text line "{666,\t1, 2, ... },": the lead and the last piece go,
    // zeros (and ids outside 1-53) are dropped; nothing from a line of fewer than four pieces.
    static std::vector<int> ParseFixedLine(std::string_view line);
    // Line `playNumber` of a whole deck text, or nothing when it has fewer lines.
    static std::vector<int> FixedDeckOfPlay(std::string_view text, int playNumber);
    // The number, suit and joker type of a deck entry.
    static void ApplyEntry(CardModel& model, int entry);
};
