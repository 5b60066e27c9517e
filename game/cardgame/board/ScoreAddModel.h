#pragma once
#include <vector>

#include "game/app/BaseSingleton.h"
#include "game/cardgame/board/CardKind.h"
#include "game/cardgame/board/MatchColor.h"
#include "game/cardgame/board/MatchType.h"

// Scores pairs by the suits of their cards: a mixed pair 5, a pair of one colour 10 and 10
// more for each further pair of that colour in a row, a same-suit pair 20 on top. One entry
// per scored pair, so undo can take the last one back.
class ScoreAddModel : public BaseSingleton<ScoreAddModel> {
public:
    static constexpr int kNormalPoints = 5;
    static constexpr int kChainStep = 10;
    static constexpr int kPerfectBonus = 20;
    // Two cards without a suit: no name, scores nothing.
    static constexpr MatchType kKindless = static_cast<MatchType>(10);

    // The class of a pair, without any change of state.
    static MatchType GetMatchType(CardKind cardSelected1, CardKind cardSelected2);
    static bool IsBlackGroup(MatchType t);
    static bool IsRedGroup(MatchType t);
    static bool IsPerfect(MatchType t);
    // The colour the combo banner follows.
    static MatchColor ColorOf(MatchType t);
    // Pairs that score nothing and show nothing (two jokers, two kindless cards).
    static bool ScoresNothing(MatchType t) { return t == MatchType::FillKind || t == kKindless; }

    // A pair's class and points given the pair scored before it (none at the level's start).
    struct Scored {
        MatchType type = MatchType::Normal;
        int score = 0;
        // It carried on the colour chain of the pair before it.
        bool chained = false;
    };
    static Scored ScorePair(CardKind card1, CardKind card2, const Scored* previous);

    void Reset();
    void PushMatch(CardKind card1, CardKind card2);
    // Takes the last pair back; false when none is recorded.
    bool PopMatch(MatchType& type, int& score);

    // The last pair pushed (kept by PopMatch).
    MatchType matchType = MatchType::Normal;
    int matchScore = 0;
    int comboIndex = 0;

    size_t Depth() const { return stackMatchType.size(); }

private:
    std::vector<MatchType> stackMatchType;
    std::vector<int> stackMatchScore;
};
