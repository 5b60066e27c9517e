#pragma once
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PointFeeding;

// The reward sequence of a won level: its stars land one by one, each paying blue gems, rank
// experience, mall cash and piggy-bank gems; the level's points then count up into the points
// balance, and OK pours the balance into the garden shelves.
class GameEndWinPoints : public engine::Component {
public:
    static constexpr int kStars = 3;
    static constexpr int kLines = 3;
    static constexpr int kFragmentsPerStar = 8;
    // Mall cash per star, in seconds of the current mall's income.
    static constexpr float kStarCashSeconds = 10 * 30 * 3;
    static constexpr int kCountUpSteps = 19;
    static constexpr float kCountUpStepSeconds = 0.05f;

    // Blue gems of the n-th landed star (1 to 3) with `openLevels` levels open.
    static int StarGems(int n, int openLevels);
    // The step of a count-up to `total`: never 0, so every total ends counted and credited.
    static int CountUpStep(int total);

    std::array<engine::Ref<engine::GameObject>, kStars> transformStars;
    std::array<engine::Ref<engine::Text>, kLines> textItemPoints;
    std::array<engine::Ref<engine::GameObject>, kLines> transformsPointItems;
    engine::Ref<engine::GameObject> objPiggyBank;
    engine::Ref<engine::Text> textPiggyBank;
    engine::Ref<engine::GameObject> sgPiggy;
    engine::Ref<engine::Button> buttonOK;
    engine::Ref<engine::Animator> animatorAvatar;
    engine::Ref<engine::GameObject> transformRankFragmentEnd;
    // Where the poured points take off.
    engine::Ref<engine::GameObject> pointAnimationStarPos;

    // Piggy gems delivered in this sequence.
    int starIndex = 0;
    // Stars landed in this sequence.
    int landedStars = 0;
    // Count-up lines still counting.
    int countingLines = 0;
    bool isPouring = false;

    // The pouring has ended.
    engine::Action<> actionFinishAddPoints;

    void InitContent();
    void Show();
    void OnButtonOKTaped();
    // Pours the whole points balance into the shelves (also after the video rewards) through
    // the garden's own feeding.
    void StartPouring();
    void RefreshPiggyContent();

protected:
    // A panel closed mid-sequence ends its sequences; what they left in the balance is poured
    // at the next level end.
    void OnDisable() override;

private:
    engine::Coroutine ShowSequence();
    engine::Coroutine CountUp(int line, int total);
    PointFeeding* Feeding() const;
    void OnFeedingFinished();
    void EndPouring();
    engine::Coroutine PourWhatTheCountUpAdds();
    void StarLanded(int star);
    void FlyFragments(engine::GameObject* star);
    void FlyPiggyGem(engine::GameObject* star);
    void ShowOK();

    engine::Ref<PointFeeding> m_listened;
};
