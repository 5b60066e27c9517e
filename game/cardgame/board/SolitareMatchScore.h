#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/cardgame/board/CardKind.h"
#include "game/cardgame/board/MatchColor.h"

class Combo;

// The level's score keeper: scores each pair through ScoreAddModel, shows its points as a
// label that flies them to the counter, steps the combo banner 1.2 s later, and mirrors the
// score into the level's score and points.
//
// Points on their way (labels and coin-bonus pieces still flying) are promised here first and
// paid when they land; SettlePending pays them all at once, so a won level records its last
// points before its result is read.
class SolitareMatchScore : public engine::Component {
public:
    static constexpr float kComboDelay = 1.2f;

    // Set by the template.
    engine::Ref<engine::Text> textScore;
    engine::Ref<Combo> combo;

    int Score() const { return score; }
    void SetScore(int value);
    // Scores one pair (or a blasted card); its label shows at `pos` under the keeper.
    void AddScore(CardKind firstSelectCard, CardKind secondSelectCard, engine::Vec3 pos);
    void PlayPerfectScoreSound();
    // Takes the last scored pair back: its points off the score, its combo step back (or the
    // step still waiting dropped). Returns the points taken off.
    int TakeBackLastMatch();

    using PromiseId = int64_t;
    PromiseId PromisePoints(int points);
    // Adds the promised points unless they were paid already.
    void Pay(PromiseId id);
    void SettlePending();
    int PendingPoints() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct ScoredPair {
        bool scored = false; // two jokers (or kindless cards) score nothing and step nothing
        bool stepped = false;
        engine::Tween comboStep;
    };
    void ShowLabel(engine::Vec3 pos);
    void PlaySound();

    int score = 0;
    std::vector<ScoredPair> pairs;
    std::map<PromiseId, int> pending;
    PromiseId nextPromise = 1;
};
