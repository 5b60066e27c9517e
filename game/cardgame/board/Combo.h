#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/MonoSingleton.h"
#include "game/cardgame/board/ComboState.h"

// The combo banner of the level HUD: "x" and the count of scored pairs of one colour in a
// row, in a red or a black variant. The rule is ComboState's; this view applies its changes.
// The animator follows "status" (hidden, out, shown); the shake and the hide-and-show are
// played here, since either may come while a status is held.
class Combo : public MonoSingleton<Combo> {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> objRed;
    engine::Ref<engine::GameObject> objBlack;
    engine::Ref<engine::Text> textRedCount;
    engine::Ref<engine::Text> textBlackCount;
    engine::Ref<engine::Animator> animator;

    void CheckCombo(MatchColor matchColor);
    void Pop();
    // The hide-and-show animation's cue: the variant of the current colour shows.
    void OnEventHideShowChangeContent();

    const ComboState& State() const { return state; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Apply(const ComboBannerChange& change);
    void ShowVariant(bool red);
    void Shake();
    void HideAndShow();

    ComboState state;
};
