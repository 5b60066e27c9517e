/*
 * Searches a card deal depth first for a line of moves that clears the table, then brackets the
 * scores of clearing lines with two branch-and-bound passes. Load must come first: it numbers the
 * table cards from 0 and the stock after them, and fills the card list and cover masks that the
 * other steps read. A State holds just what changes in play, and After returns a changed copy, so
 * backtracking needs no undo. MovesOf lists the legal moves of a position for both searches and
 * for Replay. Positions are remembered by a 64-bit hash alone, so a line found is replayed from
 * the start before it counts.
 */
#include "tools/solver/DealSolver.h"

#include <algorithm>
#include <bit>

#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/KindFillRule.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/MatchRule.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

namespace {

// What the finish sequence adds for each card still in the stock.
constexpr int kPointsPerStockCard = 10;
// The most a pair can add to the one before it: a chain step and the same-suit bonus.
constexpr int kMostPerChainStep = ScoreAddModel::kChainStep + ScoreAddModel::kPerfectBonus;
// The four suit-fill tops as one mask, laid out like State::tops, where a top's enum value is its
// bit position.
constexpr std::uint32_t kFillTops = 1u << static_cast<int>(CardTop::Spade) | 1u << static_cast<int>(CardTop::Heart) |
                                    1u << static_cast<int>(CardTop::Club) | 1u << static_cast<int>(CardTop::Diamond);

constexpr std::uint32_t Bit(CardTop t) { return 1u << static_cast<int>(t); }

// Folds values into one 64-bit key. The order of the Add calls matters, and two different
// positions can in principle share a key.
class Hasher {
public:
    void Add(std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
    }
    template <std::size_t N>
    void AddBytes(const std::array<std::uint8_t, N>& bytes, int count) {
        // The count goes in first, so that a card moved from the end of one pile to the start of
        // the next changes the key, and so that card id 0 differs from the zero padding of the
        // last word. Ten bytes make two words, of eight and two bytes.
        Add(static_cast<std::uint64_t>(count));
        for (int i = 0; i < count; i += 8) {
            std::uint64_t word = 0;
            for (int k = 0; k < 8 && i + k < count; ++k) word |= static_cast<std::uint64_t>(bytes[i + k]) << (8 * k);
            Add(word);
        }
    }
    std::uint64_t Value() const { return h; }

private:
    std::uint64_t h = 0x243F6A8885A308D3ull;
};

} // namespace

DealSolver::Deal DealSolver::FromBuiltLevel(const LevelDataManager& levels, int turnovers) {
    Deal deal;
    for (const auto& m : levels.talbleCardList) deal.table.push_back(*m);
    for (const auto& m : levels.handCardList) deal.stock.push_back(*m);
    // The turnover cards go in last, below the real stock, so the first one is reached when the
    // stock above it has been drawn.
    for (int i = 0; i < turnovers; ++i) {
        CardModel t;
        t.cardType = CardType::turnover;
        t.location = CardLocation::Left;
        deal.stock.push_back(t);
    }
    return deal;
}

// Returns false for a deal too big for the fixed-size State; `start` is then not filled in.
// Calling it again replaces the deal the solver works on.
bool DealSolver::Load(const Deal& deal, State& start) {
    tableCount = static_cast<int>(deal.table.size());
    if (tableCount > kMaxTable || deal.table.size() + deal.stock.size() > kMaxCards) return false;
    cards = deal.table;
    cards.insert(cards.end(), deal.stock.begin(), deal.stock.end());
    // Looks at table and stock together, since a joker drawn later upsets the number-based
    // shortcuts just as one on the table does.
    anyJoker = std::any_of(cards.begin(), cards.end(), [](const CardModel& m) { return m.cardType == CardType::joker; });
    cover.assign(static_cast<std::size_t>(tableCount), 0);
    // Only a later card can lie above an earlier one. If card 2 overlaps card 0, cover[0] gets bit
    // 2. These masks stay fixed during the search; it is onTable that shrinks.
    for (int lower = 0; lower < tableCount; ++lower)
        for (int upper = lower + 1; upper < tableCount; ++upper)
            if (CardCover::Overlaps(deal.table[upper], deal.table[lower])) cover[lower] |= std::uint64_t{1} << upper;

    start = State{};
    // A full table is set directly, because shifting a 64-bit value by its whole width is
    // undefined.
    start.onTable = tableCount == kMaxTable ? ~std::uint64_t{0} : (std::uint64_t{1} << tableCount) - 1;
    for (int i = 0; i < tableCount; ++i) {
        const CardModel& m = cards[i];
        // Just the table cards get entries for tops, number, kind and leaves; stock cards are read
        // from `cards`.
        for (std::size_t t = 0; t < kCardTopCount; ++t)
            if (m.isTopsValid[t]) start.tops[i] |= 1u << t;
        start.number[i] = static_cast<std::int8_t>(m.number);
        start.kind[i] = static_cast<std::int8_t>(m.cardKind);
        start.leaves[i] = static_cast<std::int8_t>(m.leavesLayer);
    }
    start.stockCount = static_cast<std::uint8_t>(deal.stock.size());
    // stock[0] is the next card drawn. With 30 table cards the first stock card has id 30.
    for (std::size_t i = 0; i < deal.stock.size(); ++i) start.stock[i] = static_cast<std::uint8_t>(tableCount + i);
    return true;
}

// Finds one win first, then widens it to a score range. A failed search counts as a loss only if
// it ran to its end; a refused deal, a spent budget or a line that fails its replay leaves the
// verdict undecided.
DealSolver::Verdict DealSolver::Solve(const Deal& deal) {
    Verdict out;
    State start;
    if (!Load(deal, start)) {
        out.decided = false;
        return out;
    }

    seen.clear();
    cut = false;
    std::vector<Move> line;
    const bool cleared = Clear(start, line);
    out.states = seen.size();
    seen = {};
    if (!cleared) {
        out.decided = !cut;
        return out;
    }
    // Clear adds its moves while the recursion unwinds, so the last move comes first until this
    // turns the line round.
    std::reverse(line.begin(), line.end());
    const std::optional<int> lineScore = Replay(deal, line);
    if (!lineScore) {
        // Two positions shared a key: trust nothing.
        out.decided = false;
        return out;
    }
    // With `scores` off, best and worst both stay at the score of this one line.
    out.winnable = true;
    out.best = out.worst = *lineScore;
    out.line = line;
    if (!scores) return out;

    bool exact = true;
    // Both passes start from the score of the known win, so they can prune from the first position
    // on.
    for (Goal goal : {Goal::Highest, Goal::Lowest}) {
        reached.clear();
        cut = false;
        found = true;
        bestFound = worstFound = *lineScore;
        bestLine = line;
        frontierFloor = *lineScore;
        path.clear();
        Bound(start, goal);
        out.states += reached.size();
        exact = exact && !cut;
        if (goal == Goal::Highest) {
            out.best = bestFound;
            out.line = bestLine;
        } else {
            // A pass that ran out of budget may have skipped cheaper wins, so the lowest score a
            // skipped branch could reach counts too. With a cheapest win of 900 and a skipped
            // branch that could end at 840, worst is 840, a bound and not a score seen.
            out.worst = std::min(worstFound, frontierFloor);
        }
    }
    reached = {};
    out.exact = exact;
    return out;
}

// Plays the line from a fresh start and accepts a move only if MovesOf offers it; an illegal move
// or a card left on the table gives nullopt. The goal passed changes the order of the moves, not
// which ones are legal. It loads the deal anew, so the solver holds this deal afterwards.
std::optional<int> DealSolver::Replay(const Deal& deal, const std::vector<Move>& line) {
    State s;
    if (!Load(deal, s)) return std::nullopt;
    for (const Move& m : line) {
        bool dead = false;
        const std::vector<Move> legal = MovesOf(s, Goal::Clear, dead);
        if (std::find(legal.begin(), legal.end(), m) == legal.end()) return std::nullopt;
        s = After(s, m);
    }
    if (s.onTable != 0) return std::nullopt;
    return s.score + kPointsPerStockCard * s.stockCount;
}

// A bound worked out from the opening position without a search; a deal that Load refuses gives 0.
int DealSolver::ScoreFloor(const Deal& deal) {
    State s;
    return Load(deal, s) ? LowestGain(s) : 0;
}

// Writes a draw as "d", a pair as "p3-17" and a merge as "m3-17", split by spaces. The numbers are
// the ids Load gives out, so a line has meaning only with a deal in the same order.
std::string DealSolver::LineText(const std::vector<Move>& line) {
    std::string out;
    for (const Move& m : line) {
        if (!out.empty()) out += ' ';
        if (m.kind == Move::Kind::Draw) {
            out += 'd';
            continue;
        }
        out += m.kind == Move::Kind::Pair ? 'p' : 'm';
        out += std::to_string(m.first) + "-" + std::to_string(m.second);
    }
    return out;
}

// Reads what LineText writes, giving nullopt at the first malformed move and an empty line for
// empty text. Whether the moves are legal is left to Replay.
std::optional<std::vector<DealSolver::Move>> DealSolver::ParseLine(std::string_view text) {
    std::vector<Move> out;
    auto number = [&](std::size_t& at) -> std::optional<std::uint8_t> {
        int v = 0;
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && v <= 255) v = v * 10 + (text[at++] - '0');
        // Needs at least one digit and a value that fits a byte. The loop stops as soon as the
        // value passes 255, so a long run of digits cannot overflow the int.
        if (at == from || v > 255) return std::nullopt;
        return static_cast<std::uint8_t>(v);
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at++];
        if (c == ' ') continue;
        if (c == 'd') {
            out.push_back({Move::Kind::Draw, 0, 0});
            continue;
        }
        if (c != 'p' && c != 'm') return std::nullopt;
        const auto a = number(at);
        if (!a || at >= text.size() || text[at++] != '-') return std::nullopt;
        const auto b = number(at);
        if (!b) return std::nullopt;
        out.push_back({c == 'p' ? Move::Kind::Pair : Move::Kind::Merge, *a, *b});
    }
    return out;
}

// On success `line` holds the moves from here to the win, last one first; on failure it is left as
// it was. A false with `cut` set means unknown, not lost.
bool DealSolver::Clear(const State& s, std::vector<Move>& line) {
    if (s.onTable == 0) return true;
    if (OverBudget(seen.size(), stateBudget)) {
        cut = true;
        return false;
    }
    // The chain stays out of the key, as the score has no say in whether the table can be cleared.
    // A position met again has either failed already or lies on the current path, so a second
    // visit gains nothing.
    if (!seen.insert(KeyOf(s, false)).second || Hopeless(s)) return false;
    bool dead = false;
    std::vector<Move> moves = MovesOf(s, Goal::Clear, dead);
    // A pair that can only help is the one move worth trying.
    if (const std::optional<Move> safe = SafePair(s, moves)) moves = {*safe};
    for (const Move& m : moves) {
        if (Clear(After(s, m), line)) {
            line.push_back(m);
            return true;
        }
        // Once the budget is spent the siblings are left too, so the whole search unwinds at once.
        if (cut) return false;
    }
    return false;
}

// Walks the winning lines for the highest or lowest total. Unlike Clear it does not narrow the
// moves to a safe pair, since the order in which pairs are taken changes what they score.
void DealSolver::Bound(const State& s, Goal goal) {
    const bool highest = goal == Goal::Highest;
    if (s.onTable == 0) {
        const int total = s.score + kPointsPerStockCard * s.stockCount;
        if (highest && total > bestFound) {
            bestFound = total;
            bestLine = path;
        }
        if (!highest) worstFound = std::min(worstFound, total);
        return;
    }
    if (Hopeless(s)) return;
    // Drops a branch whose bound cannot beat the best total so far. With 300 points, at most 250
    // to come and a best of 560, the branch ends at 550 or less and is left.
    if (highest ? s.score + HighestGain(s) <= bestFound : s.score + LowestGain(s) >= worstFound) return;
    // The score still to come depends on the position alone: arriving with no better score than
    // before cannot do better than that visit did.
    const std::uint64_t key = KeyOf(s, true);
    // The map keeps the best score each position was reached with. A better arrival overwrites it
    // and the position is searched again.
    if (auto it = reached.find(key); it != reached.end()) {
        if (highest ? it->second >= s.score : it->second <= s.score) return;
        it->second = s.score;
    } else if (OverBudget(reached.size(), scoreBudget)) {
        cut = true;
        // A new position beyond the budget is not opened, but the least it could end with is kept,
        // so that the reported worst stays a lower bound.
        frontierFloor = std::min(frontierFloor, s.score + LowestGain(s));
        return;
    } else {
        reached.emplace(key, s.score);
    }
    bool dead = false;
    for (const Move& m : MovesOf(s, goal, dead)) {
        // `path` mirrors the recursion, so at a cleared table it is the whole line from the start.
        path.push_back(m);
        Bound(After(s, m), goal);
        path.pop_back();
        // The best keeps the line it found; the worst must still bound what it leaves unseen.
        if (cut && highest) return;
    }
}

// Tests each two playable cards for a merge or a pair, then orders the moves so that likely good
// ones for the goal come first. The order affects how soon the searches find wins and prune, not
// which moves exist. `dead` is set only to true, so the caller clears it beforehand.
std::vector<DealSolver::Move> DealSolver::MovesOf(const State& s, Goal goal, bool& dead) const {
    const std::vector<int> playable = PlayableCards(s);
    std::vector<CardModel> models;
    models.reserve(playable.size());
    for (int c : playable) models.push_back(ModelOf(s, c));
    struct Ranked {
        Move move;
        int rank;
    };
    std::vector<Ranked> ranked;
    bool pairOnOffer = false;
    const ScoreAddModel::Scored* previous = s.chain ? &*s.chain : nullptr;
    for (std::size_t i = 0; i < playable.size(); ++i) {
        for (std::size_t j = i + 1; j < playable.size(); ++j) {
            const auto a = static_cast<std::uint8_t>(playable[i]);
            const auto b = static_cast<std::uint8_t>(playable[j]);
            // The board tries the merge before the pair rule.
            if (KindFillRule::Find(models[i], models[j])) {
                // The fixed rank puts merges ahead of the pairs whose own rank stays below it.
                ranked.push_back({{Move::Kind::Merge, a, b}, 1000});
            } else if (MatchRule::IsTwoCardsMatchable(models[i], models[j])) {
                pairOnOffer = true;
                int rank = ScoreAddModel::ScorePair(models[i].cardKind, models[j].cardKind, previous).score;
                // Clearing: a pair that takes two table cards opens the most.
                if (goal == Goal::Clear) rank = (OnTable(s, a) && OnTable(s, b) ? 500 : 0) + rank;
                // Turns the order round for the shared descending sort: pairs worth 20 and 50 rank
                // at -20 and -50, so the cheaper comes first.
                if (goal == Goal::Lowest) rank = -rank;
                ranked.push_back({{Move::Kind::Pair, a, b}, rank});
            }
        }
    }
    // With an empty stock and no pair left the board calls the level lost, merges or not.
    if (s.stockCount == 0 && !pairOnOffer) {
        // No draw is possible here either, so the empty list ends the branch, and any merges found
        // are dropped with it.
        dead = true;
        return {};
    }
    // Stable, so equal ranks keep the order of the playable cards and a deal gives the same line
    // on each run.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) { return x.rank > y.rank; });
    std::vector<Move> out;
    out.reserve(ranked.size() + 1);
    const Move draw{Move::Kind::Draw, 0, 0};
    // Drawing gives up the finish bonus of a stock card, which helps a low total; for the other
    // goals the draw comes last.
    if (s.stockCount > 0 && goal == Goal::Lowest) out.push_back(draw);
    for (const Ranked& r : ranked) out.push_back(r.move);
    if (s.stockCount > 0 && goal != Goal::Lowest) out.push_back(draw);
    return out;
}

// Looks for a pair that Clear may take without trying anything else. Four playable sevens with no
// other seven left qualify; three playable ones and a fourth in the stock do not.
std::optional<DealSolver::Move> DealSolver::SafePair(const State& s, const std::vector<Move>& moves) const {
    // Jokers and suit-fill cards give a card other partners than its own number's.
    if (anyJoker) return std::nullopt;
    // The loop form used throughout for table cards: countr_zero gives the lowest set bit, a
    // card's id, and m &= m - 1 clears it. Mask 1010 visits card 1, then card 3.
    for (std::uint64_t m = s.onTable; m; m &= m - 1)
        if (s.tops[std::countr_zero(m)] & kFillTops) return std::nullopt;
    for (const Move& move : moves) {
        if (move.kind != Move::Kind::Pair) continue;
        const int number = ModelOf(s, move.first).number;
        // Every card of this number still in play can be taken now and none is bandaged: the
        // pair removes nothing any other line could use, and removing cards only opens more.
        int inPlay = 0, free = 0;
        bool bandaged = false;
        auto count = [&](int card, bool playable) {
            const CardModel c = ModelOf(s, card);
            if (c.number != number) return;
            ++inPlay;
            free += playable ? 1 : 0;
            bandaged = bandaged || c.Has(CardTop::Bandage);
        };
        const std::vector<int> playable = PlayableCards(s);
        auto isPlayable = [&](int card) { return std::find(playable.begin(), playable.end(), card) != playable.end(); };
        for (std::uint64_t m = s.onTable; m; m &= m - 1) count(std::countr_zero(m), isPlayable(std::countr_zero(m)));
        // A stock card is in play but cannot be taken now, so one of this number there rules the
        // pair out, as does one buried in the open pile.
        for (int i = 0; i < s.stockCount; ++i) count(s.stock[i], false);
        for (int i = 0; i < s.openCount; ++i) count(s.open[i], isPlayable(s.open[i]));
        if (!bandaged && inPlay == free && inPlay % 2 == 0) return move;
    }
    return std::nullopt;
}

// Looks for a cheap proof that the position is lost. True is certain within the rules used here;
// false means only that no proof was found.
bool DealSolver::Hopeless(const State& s) const {
    int greyLetters = 0, greyKeys = 0, redLetters = 0, redKeys = 0;
    bool fill = false;
    std::array<int, 14> table{}, bandages{}, elsewhere{};
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        const std::uint32_t t = s.tops[i];
        greyLetters += t & Bit(CardTop::Letter) ? 1 : 0;
        redLetters += t & Bit(CardTop::LetterRed) ? 1 : 0;
        greyKeys += t & Bit(CardTop::RemoveLetter) ? 1 : 0;
        redKeys += t & Bit(CardTop::RemoveLetterRed) ? 1 : 0;
        fill = fill || (t & kFillTops);
        // Numbers outside 1 to 13 are left out, which also keeps the index inside the arrays.
        if (s.number[i] >= 1 && s.number[i] <= 13) {
            ++table[s.number[i]];
            bandages[s.number[i]] += t & Bit(CardTop::Bandage) ? 1 : 0;
        }
    }
    // Keys unlock only from the table.
    if ((greyLetters > 0 && greyKeys == 0) || (redLetters > 0 && redKeys == 0)) return true;
    // With a joker or a suit-fill card a number may find another partner, so the odd-count test
    // below proves nothing; the letter test above still holds.
    if (anyJoker || fill) return false;
    auto count = [&](int card) {
        const int n = ModelOf(s, card).number;
        if (n >= 1 && n <= 13) ++elsewhere[n];
    };
    for (int i = 0; i < s.stockCount; ++i) count(s.stock[i]);
    for (int i = 0; i < s.openCount; ++i) count(s.open[i]);
    // Each pair of a number takes two of its table cards' turns (a bandaged card has two): with
    // no card of that number left off the table, an odd count of turns leaves one unpaired.
    for (int n = 1; n <= 13; ++n)
        if (table[n] > 0 && elsewhere[n] == 0 && (table[n] + bandages[n]) % 2 == 1) return true;
    return false;
}

// Must not exceed what a win really adds, since Bound drops branches on it.
int DealSolver::LowestGain(const State& s) const {
    // Two jokers pair for nothing.
    if (anyJoker) return 0;
    // Every pair takes at most two table cards; lower triangles merge away, and each suit-fill
    // card takes in one card without a pair.
    int toPair = 0;
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const std::uint32_t t = s.tops[std::countr_zero(m)];
        toPair += (t & Bit(CardTop::LowerTriangle)) ? 0 : (t & kFillTops) ? -1 : 1;
    }
    // Rounded up, as an odd card still needs a pair with a card from off the table: seven cards to
    // pair take four pairs. A negative sum counts as none.
    return ScoreAddModel::kNormalPoints * ((std::max(toPair, 0) + 1) / 2);
}

// The counterpart of LowestGain: it may be too high but must not be too low, or Bound would drop
// the best line.
int DealSolver::HighestGain(const State& s) const {
    // Every pair takes a table card or a bandage, and no pair adds more than a chain step and
    // the same-suit bonus to the one before it.
    int pairs = 0;
    for (std::uint64_t m = s.onTable; m; m &= m - 1)
        pairs += (s.tops[std::countr_zero(m)] & Bit(CardTop::Bandage)) ? 2 : 1;
    const int last = s.chain ? s.chain->score : 0;
    // Open cards count because a turnover can bring them back into the stock; with a joker in the
    // deal table cards count too, as AfterPair can put a card back there.
    const int cardsLeft = s.stockCount + s.openCount + (anyJoker ? std::popcount(s.onTable) : 0);
    // The n-th pair from here scores at most `last` plus n steps. Three pairs after one of 40 give
    // 3 * 40 plus 1 + 2 + 3 = 6 steps.
    return pairs * last + kMostPerChainStep * pairs * (pairs + 1) / 2 + kPointsPerStockCard * cardsLeft;
}

// Covers what decides the play still to come. The score so far is left out, so that Bound can
// compare two arrivals at one position.
std::uint64_t DealSolver::KeyOf(const State& s, bool withChain) const {
    Hasher h;
    h.Add(s.onTable);
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        // One word per card, with number, kind and leaves in a byte each below the tops. The masks
        // stop a negative value from spreading its sign bits over the other fields.
        h.Add(static_cast<std::uint64_t>(s.tops[i]) << 24 | static_cast<std::uint64_t>(s.number[i] & 0xFF) << 16 |
              static_cast<std::uint64_t>(s.kind[i] & 0xFF) << 8 | static_cast<std::uint64_t>(s.leaves[i] & 0xFF));
    }
    h.AddBytes(s.stock, s.stockCount);
    h.AddBytes(s.open, s.openCount);
    // Only a running colour chain decides what the next pair scores.
    if (withChain && s.chain &&
        (ScoreAddModel::IsBlackGroup(s.chain->type) || ScoreAddModel::IsRedGroup(s.chain->type)))
        h.Add(static_cast<std::uint64_t>(ScoreAddModel::IsRedGroup(s.chain->type)) << 32 |
              static_cast<std::uint32_t>(s.chain->score));
    return h.Value();
}

// Lays the State's tops, number and kind over the dealt card. The test is on the id, so a table
// card sent to the stock keeps its changes too. The current leaves are not carried over;
// PlayableCards passes them separately.
CardModel DealSolver::ModelOf(const State& s, int card) const {
    CardModel m = cards[card];
    if (card < tableCount) {
        for (std::size_t t = 0; t < kCardTopCount; ++t) m.isTopsValid[t] = s.tops[card] >> t & 1;
        m.number = s.number[card];
        m.cardKind = static_cast<CardKind>(s.kind[card]);
    }
    return m;
}

std::vector<int> DealSolver::PlayableCards(const State& s) const {
    std::vector<int> out;
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if (Uncovered(s, i) && CardController::IsSelectable(ModelOf(s, i), s.leaves[i])) out.push_back(i);
    }
    // The open pile's top plays without a cover test.
    if (const int top = OpenTop(s); top >= 0 && CardController::IsSelectable(ModelOf(s, top), 0)) out.push_back(top);
    return out;
}

DealSolver::State DealSolver::After(const State& s, const Move& m) const {
    switch (m.kind) {
    case Move::Kind::Pair: return AfterPair(s, m.first, m.second);
    case Move::Kind::Merge: return AfterMerge(s, m.first, m.second);
    case Move::Kind::Draw: break;
    }
    return AfterDraw(s);
}

// Takes a card off the table or out of the open pile, closing the gap: open cards 4, 9, 12 without
// 9 become 4, 12. A card in neither place changes nothing.
void DealSolver::Leave(State& s, int card) const {
    if (OnTable(s, card)) {
        s.onTable &= ~(std::uint64_t{1} << card);
        return;
    }
    const auto end = s.open.begin() + s.openCount;
    if (const auto it = std::find(s.open.begin(), end, static_cast<std::uint8_t>(card)); it != end) {
        std::copy(it + 1, end, it);
        --s.openCount;
    }
}

// Applies a pair as a fixed run of steps: leaves shrink, the two cards meet their fates, the pair
// is scored, then letters, vines and triangles react. The order matters, as each later step reads
// the table the earlier ones left.
DealSolver::State DealSolver::AfterPair(const State& s, int a, int b) const {
    State n = s;
    ShrinkLeaves(n);
    // Taken from `s`, so that fates, score and keys are judged on the cards as they were before
    // the move.
    const CardModel before[2] = {ModelOf(s, a), ModelOf(s, b)};
    const int fates[2] = {MatchRule::FateOf(before[0], before[1]), MatchRule::FateOf(before[1], before[0])};
    const int ids[2] = {a, b};
    // The second card's fate is decided first.
    for (int k = 1; k >= 0; --k) {
        const int c = ids[k];
        if (fates[k] == SolitaireMatchUndo::kFateBandageOff) {
            Drop(n, c, CardTop::Bandage);
        } else if (fates[k] == SolitaireMatchUndo::kFateToStock) {
            Leave(n, c);
            UseUpObstacles(n, c);
            // Copied from the back because the ranges overlap; the card then becomes the next one
            // drawn.
            std::copy_backward(n.stock.begin(), n.stock.begin() + n.stockCount, n.stock.begin() + n.stockCount + 1);
            n.stock[0] = static_cast<std::uint8_t>(c);
            ++n.stockCount;
        } else {
            Leave(n, c);
        }
    }
    n.chain = ScoreAddModel::ScorePair(before[0].cardKind, before[1].cardKind, s.chain ? &*s.chain : nullptr);
    n.score += n.chain->score;
    for (CardTop key : {CardTop::RemoveLetter, CardTop::RemoveLetterRed})
        for (int k = 1; k >= 0; --k)
            if (before[k].Has(key)) UnlockLetter(n, key == CardTop::RemoveLetter ? CardTop::Letter : CardTop::LetterRed);
    // Comes after the cards have left, since one of them may have carried the last moss of its
    // colour.
    FreeVines(n);
    MergeTriangles(n);
    return n;
}

// The target takes over the mover's suit and number and loses its fill top, and the mover leaves.
// Score and chain stay as they were. The two cards must be a merge that MovesOf offered, as the
// result of Find is used unchecked.
DealSolver::State DealSolver::AfterMerge(const State& s, int a, int b) const {
    State n = s;
    const auto merge = KindFillRule::Find(ModelOf(s, a), ModelOf(s, b));
    const int target = merge->targetIsFirst ? a : b;
    const int moving = merge->targetIsFirst ? b : a;
    ShrinkLeaves(n);
    const CardModel mover = ModelOf(s, moving);
    n.kind[target] = static_cast<std::int8_t>(mover.cardKind);
    n.number[target] = static_cast<std::int8_t>(mover.number);
    Drop(n, target, merge->top);
    Leave(n, moving);
    MergeTriangles(n);
    return n;
}

// Needs a stock that is not empty, which MovesOf ensures by offering a draw only then.
DealSolver::State DealSolver::AfterDraw(const State& s) const {
    State n = s;
    const int top = n.stock[0];
    std::copy(n.stock.begin() + 1, n.stock.begin() + n.stockCount, n.stock.begin());
    --n.stockCount;
    if (cards[top].cardType == CardType::turnover) {
        // The open pile goes back in the order it was drawn.
        std::copy_backward(n.stock.begin(), n.stock.begin() + n.stockCount, n.stock.begin() + n.stockCount + n.openCount);
        // The turnover card itself is used up. Open cards 20, 21, 22 over a remaining stock of 30
        // give the stock 20, 21, 22, 30. Returning here also means that leaves do not grow on a
        // turnover.
        std::copy(n.open.begin(), n.open.begin() + n.openCount, n.stock.begin());
        n.stockCount = static_cast<std::uint8_t>(n.stockCount + n.openCount);
        n.openCount = 0;
        return n;
    }
    n.open[n.openCount++] = static_cast<std::uint8_t>(top);
    for (std::uint64_t m = n.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        // Leaves grow back one layer per drawn card, up to the dealt count: from 2, a pair makes
        // 1, a draw 2, and a further draw still 2.
        if (Has(n, i, CardTop::Leaves) && n.leaves[i] < cards[i].leavesLayer) ++n.leaves[i];
    }
    return n;
}

// Touches covered cards as well. The Leaves top stays on at zero layers, so a later draw can grow
// them again.
void DealSolver::ShrinkLeaves(State& s) const {
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if (Has(s, i, CardTop::Leaves) && s.leaves[i] > 0) --s.leaves[i];
    }
}

// Opens one letter, on the table card with the lowest id, and does nothing if there is none.
void DealSolver::UnlockLetter(State& s, CardTop letter) const {
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if (Has(s, i, letter)) {
            Drop(s, i, letter);
            return;
        }
    }
}

// Each colour stands alone: once no green moss is left on the table the green vines all go,
// whatever the red moss does.
void DealSolver::FreeVines(State& s) const {
    for (auto [moss, vine] : {std::pair{CardTop::MossGreen, CardTop::VineGreen}, std::pair{CardTop::MossRed, CardTop::VineRed}}) {
        bool anyMoss = false;
        for (std::uint64_t m = s.onTable; m; m &= m - 1) anyMoss = anyMoss || Has(s, std::countr_zero(m), moss);
        if (anyMoss) continue;
        for (std::uint64_t m = s.onTable; m; m &= m - 1) Drop(s, std::countr_zero(m), vine);
    }
}

// Pairs uncovered upper and lower triangles, latest dealt first: uppers 9 and 4 with lower 7 merge
// 9 and 7, and 4 waits. The lists are rebuilt after each round, as a card that left may have
// uncovered more; a round without a merge ends it.
void DealSolver::MergeTriangles(State& s) const {
    for (;;) {
        std::vector<int> upper, lower;
        for (int i = tableCount - 1; i >= 0; --i) {
            if (!OnTable(s, i) || !Uncovered(s, i)) continue;
            if (Has(s, i, CardTop::UpperTriangle)) upper.push_back(i);
            if (Has(s, i, CardTop::LowerTriangle)) lower.push_back(i);
        }
        const std::size_t merges = std::min(upper.size(), lower.size());
        if (merges == 0) return;
        for (std::size_t k = 0; k < merges; ++k) {
            // The upper card stays in play without its triangle while the lower one leaves
            // unscored, which is why LowestGain counts lower triangles as nothing.
            Drop(s, upper[k], CardTop::UpperTriangle);
            s.onTable &= ~(std::uint64_t{1} << lower[k]);
        }
    }
}

void DealSolver::UseUpObstacles(State& s, int card) const {
    // The keys must act before the loop below takes their tops off the card.
    if (Has(s, card, CardTop::RemoveLetter)) UnlockLetter(s, CardTop::Letter);
    if (Has(s, card, CardTop::RemoveLetterRed)) UnlockLetter(s, CardTop::LetterRed);
    for (CardTop t : {CardTop::Bandage, CardTop::MossGreen, CardTop::MossRed, CardTop::RemoveLetter,
                      CardTop::RemoveLetterRed, CardTop::Leaves})
        Drop(s, card, t);
}
