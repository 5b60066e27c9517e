#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/cardgame/board/SolitareMatchScore.h"

// The label of a scored pair: shows its points where the pair was, and at its animation's cue
// flies the digits to the score counter, which gets the points 1 s later.
class ScoreAddItem : public engine::Component {
public:
    static constexpr float kFlight = 1.0f;
    static constexpr float kShadowLag = 0.035f;

    // Set by the template.
    engine::Ref<engine::Text> textScore;
    std::vector<engine::Ref<engine::Text>> textShadows;
    engine::Ref<engine::Text> textColor;
    // Set by the score keeper.
    engine::Ref<engine::GameObject> transformEndPos;
    engine::Ref<SolitareMatchScore> solitareMatchScore;
    SolitareMatchScore::PromiseId promise = 0;

    int Score() const { return score; }
    void SetScore(int value);
    // The label's animation cue.
    void OnScoreReadyToMove();
    void AddScore();

protected:
    void Awake() override;

private:
    void Fly(engine::Text& mover, int i);

    int score = 0;
};
