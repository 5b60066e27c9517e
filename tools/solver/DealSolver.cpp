#include "tools/solver/DealSolver.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/KindFillRule.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/MatchRule.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

namespace {

// What the finish sequence adds for each card still in the stock.
constexpr int kPointsPerStockCard = 10;

std::uint64_t Bit(int i) { return i < 64 ? std::uint64_t{1} << i : 0; }

template <class T>
void Append(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

DealSolver::Deal DealSolver::FromBuiltLevel(const LevelDataManager& levels, int turnovers) {
    Deal deal;
    for (const auto& m : levels.talbleCardList) deal.table.push_back(*m);
    for (const auto& m : levels.handCardList) deal.stock.push_back(*m);
    for (int i = 0; i < turnovers; ++i) {
        CardModel t;
        t.cardType = CardType::turnover;
        t.location = CardLocation::Left;
        deal.stock.push_back(t);
    }
    return deal;
}

DealSolver::Verdict DealSolver::Solve(const Deal& deal) {
    memo.clear();
    exhausted = false;
    tableCount = static_cast<int>(deal.table.size());
    if (tableCount > 64 || tableCount + deal.stock.size() > 255) return {};
    cover.assign(static_cast<std::size_t>(tableCount), 0);
    for (int lower = 0; lower < tableCount; ++lower)
        for (int upper = lower + 1; upper < tableCount; ++upper)
            if (CardCover::Overlaps(deal.table[upper], deal.table[lower])) cover[lower] |= Bit(upper);

    State s;
    s.cards = deal.table;
    s.cards.insert(s.cards.end(), deal.stock.begin(), deal.stock.end());
    for (const CardModel& m : s.cards) s.leaves.push_back(static_cast<std::int8_t>(m.leavesLayer));
    s.onTable = tableCount == 64 ? ~std::uint64_t{0} : Bit(tableCount) - 1;
    for (std::size_t i = 0; i < deal.stock.size(); ++i) s.stock.push_back(static_cast<std::uint8_t>(tableCount + i));
    MergeTriangles(s);

    const Value v = Search(s);
    if (exhausted) return {false, 0, 0, memo.size(), false};
    return {v.win, v.best, v.worst, memo.size(), true};
}

DealSolver::Value DealSolver::Search(const State& s) {
    if (s.onTable == 0) return {true, kPointsPerStockCard * static_cast<int>(s.stock.size()),
                                kPointsPerStockCard * static_cast<int>(s.stock.size())};
    if (exhausted || (stateBudget > 0 && memo.size() >= stateBudget)) {
        exhausted = true;
        return {};
    }
    std::string key = KeyOf(s);
    if (auto it = memo.find(key); it != memo.end()) return it->second;

    Value out{false, INT_MIN, INT_MAX};
    auto consider = [&](const State& next, int points) {
        const Value v = Search(next);
        if (!v.win) return;
        out.win = true;
        out.best = std::max(out.best, points + v.best);
        out.worst = std::min(out.worst, points + v.worst);
    };

    const std::vector<int> playable = PlayableCards(s);
    bool pairOnOffer = false;
    for (std::size_t i = 0; i < playable.size(); ++i) {
        for (std::size_t j = i + 1; j < playable.size(); ++j) {
            const CardModel& a = s.cards[playable[i]];
            const CardModel& b = s.cards[playable[j]];
            // The board tries the merge before the pair rule.
            if (KindFillRule::Find(a, b)) {
                consider(AfterMerge(s, playable[i], playable[j]), 0);
            } else if (MatchRule::IsTwoCardsMatchable(a, b)) {
                pairOnOffer = true;
                int points = 0;
                State next = AfterPair(s, playable[i], playable[j], points);
                consider(next, points);
            }
        }
    }
    // With an empty stock and no pair left the board calls the level lost, merges or not.
    if (!s.stock.empty()) consider(AfterDraw(s), 0);
    else if (!pairOnOffer) out = {};
    if (!out.win) out = {};
    memo.emplace(std::move(key), out);
    return out;
}

std::string DealSolver::KeyOf(const State& s) const {
    std::string key;
    key.reserve(16 + s.cards.size() * 4);
    Append(key, s.onTable);
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        const CardModel& c = s.cards[i];
        std::uint32_t flags = 0;
        for (std::size_t t = 0; t < kCardTopCount; ++t) flags |= c.isTopsValid[t] ? 1u << t : 0u;
        Append(key, flags);
        Append(key, static_cast<std::int8_t>(c.number));
        Append(key, static_cast<std::int8_t>(c.cardKind));
        Append(key, s.leaves[i]);
    }
    key.push_back('|');
    key.append(s.stock.begin(), s.stock.end());
    key.push_back('|');
    key.append(s.open.begin(), s.open.end());
    // The chain: only the last pair decides what the next one scores.
    MatchType lastType = MatchType::Normal;
    int lastScore = -1;
    if (s.chain.Depth() > 0) {
        lastType = s.chain.matchType;
        lastScore = s.chain.matchScore;
    }
    Append(key, lastType);
    Append(key, lastScore);
    return key;
}

bool DealSolver::Uncovered(const State& s, int slot) const { return (cover[slot] & s.onTable) == 0; }

bool DealSolver::Playable(const State& s, int card) const {
    if ((s.onTable & Bit(card)) && !Uncovered(s, card)) return false;
    return CardController::IsSelectable(s.cards[card], s.leaves[card]);
}

std::vector<int> DealSolver::PlayableCards(const State& s) const {
    std::vector<int> out;
    for (std::uint64_t m = s.onTable; m; m &= m - 1)
        if (Playable(s, std::countr_zero(m))) out.push_back(std::countr_zero(m));
    // The open pile's top plays without a cover test.
    if (const int top = OpenTop(s); top >= 0 && Playable(s, top)) out.push_back(top);
    return out;
}

void DealSolver::Leave(State& s, int card) const {
    if (card < tableCount && (s.onTable & Bit(card))) s.onTable &= ~Bit(card);
    else if (auto it = std::find(s.open.begin(), s.open.end(), card); it != s.open.end()) s.open.erase(it);
}

DealSolver::State DealSolver::AfterPair(const State& s, int a, int b, int& points) const {
    State n = s;
    ShrinkLeaves(n);
    const CardModel before[2] = {s.cards[a], s.cards[b]};
    const int fates[2] = {MatchRule::FateOf(before[0], before[1]), MatchRule::FateOf(before[1], before[0])};
    const int ids[2] = {a, b};
    for (int k = 1; k >= 0; --k) {
        const int c = ids[k];
        if (fates[k] == SolitaireMatchUndo::kFateBandageOff) {
            n.cards[c].Set(CardTop::Bandage, false);
        } else if (fates[k] == SolitaireMatchUndo::kFateToStock) {
            Leave(n, c);
            UseUpObstacles(n, c);
            n.cards[c].location = CardLocation::Left;
            n.stock.insert(n.stock.begin(), static_cast<std::uint8_t>(c));
        } else {
            Leave(n, c);
        }
    }
    n.chain.PushMatch(before[0].cardKind, before[1].cardKind);
    points = n.chain.matchScore;
    for (CardTop key : {CardTop::RemoveLetter, CardTop::RemoveLetterRed})
        for (int k = 1; k >= 0; --k)
            if (before[k].Has(key)) UnlockLetter(n, key == CardTop::RemoveLetter ? CardTop::Letter : CardTop::LetterRed);
    FreeVines(n);
    MergeTriangles(n);
    return n;
}

DealSolver::State DealSolver::AfterMerge(const State& s, int a, int b) const {
    State n = s;
    const auto merge = KindFillRule::Find(s.cards[a], s.cards[b]);
    const int target = merge->targetIsFirst ? a : b;
    const int moving = merge->targetIsFirst ? b : a;
    ShrinkLeaves(n);
    n.cards[target].cardKind = s.cards[moving].cardKind;
    n.cards[target].number = s.cards[moving].number;
    n.cards[target].Set(merge->top, false);
    Leave(n, moving);
    MergeTriangles(n);
    return n;
}

DealSolver::State DealSolver::AfterDraw(const State& s) const {
    State n = s;
    const int top = n.stock.front();
    n.stock.erase(n.stock.begin());
    if (n.cards[top].cardType == CardType::turnover) {
        // The open pile goes back in the order it was drawn.
        n.stock.insert(n.stock.begin(), n.open.begin(), n.open.end());
        n.open.clear();
        return n;
    }
    n.open.push_back(static_cast<std::uint8_t>(top));
    for (std::uint64_t m = n.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if (n.cards[i].Has(CardTop::Leaves) && n.leaves[i] < n.cards[i].leavesLayer) ++n.leaves[i];
    }
    return n;
}

void DealSolver::ShrinkLeaves(State& s) const {
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if (s.cards[i].Has(CardTop::Leaves) && s.leaves[i] > 0) --s.leaves[i];
    }
}

void DealSolver::UnlockLetter(State& s, CardTop letter) const {
    for (std::uint64_t m = s.onTable; m; m &= m - 1) {
        CardModel& c = s.cards[std::countr_zero(m)];
        if (c.Has(letter)) {
            c.Set(letter, false);
            return;
        }
    }
}

void DealSolver::FreeVines(State& s) const {
    for (auto [moss, vine] : {std::pair{CardTop::MossGreen, CardTop::VineGreen}, std::pair{CardTop::MossRed, CardTop::VineRed}}) {
        bool anyMoss = false;
        for (std::uint64_t m = s.onTable; m; m &= m - 1) anyMoss = anyMoss || s.cards[std::countr_zero(m)].Has(moss);
        if (anyMoss) continue;
        for (std::uint64_t m = s.onTable; m; m &= m - 1) s.cards[std::countr_zero(m)].Set(vine, false);
    }
}

void DealSolver::MergeTriangles(State& s) const {
    for (;;) {
        std::vector<int> upper, lower;
        for (int i = tableCount - 1; i >= 0; --i) {
            if (!(s.onTable & Bit(i)) || !Uncovered(s, i)) continue;
            if (s.cards[i].Has(CardTop::UpperTriangle)) upper.push_back(i);
            if (s.cards[i].Has(CardTop::LowerTriangle)) lower.push_back(i);
        }
        const std::size_t merges = std::min(upper.size(), lower.size());
        if (merges == 0) return;
        for (std::size_t k = 0; k < merges; ++k) {
            s.cards[upper[k]].Set(CardTop::UpperTriangle, false);
            s.onTable &= ~Bit(lower[k]);
        }
    }
}

void DealSolver::UseUpObstacles(State& s, int card) const {
    CardModel& c = s.cards[card];
    if (c.Has(CardTop::RemoveLetter)) UnlockLetter(s, CardTop::Letter);
    if (c.Has(CardTop::RemoveLetterRed)) UnlockLetter(s, CardTop::LetterRed);
    for (CardTop t : {CardTop::Bandage, CardTop::MossGreen, CardTop::MossRed, CardTop::RemoveLetter,
                      CardTop::RemoveLetterRed, CardTop::Leaves})
        c.Set(t, false);
}
