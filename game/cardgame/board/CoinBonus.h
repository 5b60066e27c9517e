#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/cardgame/board/CoinBonusState.h"
#include "game/cardgame/board/SolitareMatchScore.h"


// The coin bonus bar of the level HUD: fills a step with every pair taken without a stock
// draw, and every fifth pair sends six gold pieces to the HUD, each adding 6 points to the
// score (points, not coins). The rule is CoinBonusState's.
class CoinBonus : public engine::Component {
public:
    static constexpr float kFillTime = 0.25f;
    static constexpr const char* kGoldTemplate = "GoldPiece";
    static constexpr const char* kGoldEffect = "particle_add_gold_effect";

    // Set by the template.
    engine::Ref<engine::Image> slider;
    engine::Ref<SolitareMatchScore> gameScore;
    engine::Ref<engine::GameObject> goldPos;
    float interval = 0.2f;

    void Init();
    void AddCombo();
    void ClearCombo();
    void SubtractCombo();
    void ResetData();
    engine::Coroutine ShowGold();

    const CoinBonusState& State() const { return state; }

protected:
    void OnEnable() override { Init(); }

private:
    void ChangeValue();
    void TweenFill(float to, float duration);
    // One piece's way from the bar to the gold target, paying its points on arrival.
    void SendPiece(engine::GameObject* piece, int i, SolitareMatchScore::PromiseId promise);
    static void Spin(engine::GameObject* piece);

    CoinBonusState state;
    engine::Tween fillTween;
};
