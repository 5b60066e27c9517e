/*
 * Builds decks as lists of card ids and turns an id back into a card's number and suit. A
 * generated deck starts as the pair list of the level file, is repeated and cut by OrderedDeck,
 * then mixed by Shuffle. A fixed deck is one line of a text, chosen by play number. The class
 * holds no state, so each step depends on its arguments and, for the shuffle, on the random
 * source.
 */
#include "game/cardgame/board/LevelDeck.h"

#include <charconv>
#include <utility>

#include "engine/platform/Random.h"
#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/LevelFile.h"

std::vector<int> LevelDeck::PairList(const LevelFile& file) {
    std::vector<int> pairs;
    const std::vector<int> suits = file.SelectedSuits();
    // With numbers 1 and 2 and suits 1 and 2 the list is 1, 14, 2, 15.
    for (int number : file.SelectedNumbers())
        for (int suit : suits) pairs.push_back((suit - 1) * 13 + number);
    return pairs;
}

std::vector<int> LevelDeck::OrderedDeck(const LevelFile& file, int level, const std::vector<int>& pairs) {
    const int p = static_cast<int>(pairs.size());
    // An empty pair list would make the divisions below divide by zero.
    if (p == 0) return {};
    int size = file.preTotalCardCount;
    int copies = 0;
    if (size >= 1) {
        // Rounds up so that the copies cover the wanted size: 50 cards from 8 pairs need 7 copies,
        // and the 56 entries are cut to 50 below.
        copies = (size + p - 1) / p;
    } else {
        const int m = file.NumberedTableCardCount();
        // The computed form leaves at least 4 cards beyond the table: 30 numbered cards and 8
        // pairs give 33 / 8 = 4, plus 1, so 5 copies or 40 cards. Configured copies carry no such
        // promise.
        copies = level <= LevelFile::kLastComputedCopiesLevel ? (m + 3) / p : file.Config(LevelFile::kCopiesIndex);
        copies += 1;
        size = copies * p;
    }
    std::vector<int> deck;
    deck.reserve(static_cast<std::size_t>(copies) * p);
    for (int c = 0; c < copies; ++c) deck.insert(deck.end(), pairs.begin(), pairs.end());
    if (static_cast<int>(deck.size()) > size) deck.resize(static_cast<std::size_t>(size));
    return deck;
}

void LevelDeck::Shuffle(std::vector<int>& deck) {
    const int n = static_cast<int>(deck.size());
    // Each position swaps with itself or a later one, so positions already passed stay settled.
    for (int i = 0; i < n; ++i) std::swap(deck[i], deck[engine::Random::Range(i, n)]);
}

std::vector<int> LevelDeck::ParseFixedLine(std::string_view line) {
    const auto open = line.find('{');
    const auto close = line.find('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    std::string_view body = line.substr(open + 1, close - open - 1);
    std::vector<std::string_view> pieces;
    while (true) {
        const auto comma = body.find(',');
        pieces.push_back(body.substr(0, comma));
        if (comma == std::string_view::npos) break;
        body.remove_prefix(comma + 1);
    }
    std::vector<int> out;
    if (pieces.size() < 4) return out;
    // Skips the first and last pieces: "{666, 1, 2, 0, 60,}" yields 1 and 2, as 0 and 60 are out
    // of range.
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        std::string_view s = pieces[i];
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // An unreadable piece is skipped and does not spoil the rest of the line.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) continue;
        if (value >= 1 && value <= kJokerId) out.push_back(value);
    }
    return out;
}

std::vector<int> LevelDeck::FixedDeckOfPlay(std::string_view text, int playNumber) {
    if (playNumber < 0) return {};
    for (int k = 0;; ++k) {
        const auto lf = text.find('\n');
        if (k == playNumber) return ParseFixedLine(text.substr(0, lf));
        if (lf == std::string_view::npos) return {};
        text.remove_prefix(lf + 1);
    }
}

void LevelDeck::ApplyEntry(CardModel& model, int entry) {
    if (entry == kJokerId) {
        model.number = 1;
        model.cardKind = CardKind::joker;
        model.cardType = CardType::joker;
        return;
    }
    // Id 26 gives remainder 0, hence number 13, and (26 - 1) / 13 = 1 for the suit; id 27 starts
    // the next suit at number 1. The cast relies on CardKind following the suit order of the ids.
    model.number = entry % 13 == 0 ? 13 : entry % 13;
    model.cardKind = static_cast<CardKind>((entry - 1) / 13);
}
