/*
 * Turns two card kinds into a pair class and points, and keeps the scored pairs on two stacks.
 * PushMatch reads the top entry as the previous pair, lets the stateless ScorePair work out the
 * new one, and records it; PopMatch takes it off, so the next push chains from the pair before.
 */
#include "game/cardgame/board/ScoreAddModel.h"

namespace {

// Even kinds are the black suits and odd ones the red, which the colour tests below depend on.
bool Even(CardKind k) { return static_cast<int>(k) % 2 == 0; }

// The colour class a joker takes from its partner, or two suited cards from each other.
MatchType ByColour(bool firstEven, bool secondEven) {
    if (firstEven && secondEven) return MatchType::Black;
    if (!firstEven && !secondEven) return MatchType::Red;
    return MatchType::Normal;
}

} // namespace

MatchType ScoreAddModel::GetMatchType(CardKind k1, CardKind k2) {
    // Relies on the kinds running in the order of the perfect classes: 0 gives PerfectSpade, 3
    // gives PerfectDiamond, 4 gives FillKind, and 5 gives the unnamed 10.
    if (k1 == k2) return static_cast<MatchType>(static_cast<int>(k1) + 5);
    if (k1 == CardKind::joker) return Even(k2) ? MatchType::Black : MatchType::Red;
    if (k2 == CardKind::joker) return Even(k1) ? MatchType::Black : MatchType::Red;
    return ByColour(Even(k1), Even(k2));
}

bool ScoreAddModel::IsBlackGroup(MatchType t) {
    return t == MatchType::Black || t == MatchType::BlackAgain || t == MatchType::PerfectSpade ||
           t == MatchType::PerfectClub;
}

bool ScoreAddModel::IsRedGroup(MatchType t) {
    return t == MatchType::Red || t == MatchType::RedAgain || t == MatchType::PerfectHeart ||
           t == MatchType::PerfectDiamond;
}

bool ScoreAddModel::IsPerfect(MatchType t) {
    // A range test, so the four perfect values must stay next to each other in the enum.
    return t >= MatchType::PerfectSpade && t <= MatchType::PerfectDiamond;
}

MatchColor ScoreAddModel::ColorOf(MatchType t) {
    if (IsBlackGroup(t)) return MatchColor::BlackBlack;
    if (IsRedGroup(t)) return MatchColor::RedRed;
    return MatchColor::RedBlack;
}

void ScoreAddModel::Reset() {
    matchType = MatchType::Normal;
    matchScore = 0;
    comboIndex = 0;
    stackMatchType.clear();
    stackMatchScore.clear();
}

// The previous score is carried on whole, bonus included. A first black pair scores 10, a spade
// pair after it 10 + 10 + 20 = 40, and a plain black pair after that 40 + 10 = 50. A mixed pair
// scores 5 and breaks the chain, as does a pair that scores nothing, because neither belongs to a
// colour group.
ScoreAddModel::Scored ScoreAddModel::ScorePair(CardKind card1, CardKind card2, const Scored* previous) {
    Scored out;
    out.type = GetMatchType(card1, card2);
    if (out.type == MatchType::Normal) {
        out.score = kNormalPoints;
    } else if (!ScoresNothing(out.type)) {
        const bool black = IsBlackGroup(out.type);
        out.chained = previous && (black ? IsBlackGroup(previous->type) : IsRedGroup(previous->type));
        if (out.chained) {
            out.score = previous->score + kChainStep;
            // Only the plain colours are renamed; a perfect pair keeps its class when chained, so
            // IsPerfect below still recognises it.
            if (out.type == MatchType::Black) out.type = MatchType::BlackAgain;
            if (out.type == MatchType::Red) out.type = MatchType::RedAgain;
        } else {
            out.score = kChainStep;
        }
        if (IsPerfect(out.type)) out.score += kPerfectBonus;
    }
    return out;
}

void ScoreAddModel::PushMatch(CardKind card1, CardKind card2) {
    Scored top;
    if (!stackMatchType.empty()) top = {stackMatchType.back(), stackMatchScore.back(), false};
    const Scored pair = ScorePair(card1, card2, stackMatchType.empty() ? nullptr : &top);
    matchType = pair.type;
    matchScore = pair.score;
    // A mixed pair sets the run to 0 and a coloured one starts it at 1 or extends it, while a pair
    // that scores nothing leaves the number as it was.
    if (matchType == MatchType::Normal) comboIndex = 0;
    else if (!ScoresNothing(matchType)) comboIndex = pair.chained ? comboIndex + 1 : 1;
    // Pairs that score nothing are recorded too, so the stacks hold one entry per push and stay
    // equally long.
    stackMatchType.push_back(matchType);
    stackMatchScore.push_back(matchScore);
}

// On an empty stack the output arguments are left untouched.
bool ScoreAddModel::PopMatch(MatchType& type, int& score) {
    if (stackMatchType.empty()) return false;
    type = stackMatchType.back();
    score = stackMatchScore.back();
    stackMatchType.pop_back();
    stackMatchScore.pop_back();
    return true;
}
