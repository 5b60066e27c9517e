#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The undo button's look: shown while the level's undo stack holds a record.
class UndoCtrl : public engine::Component {
public:
    static constexpr int kShown = 1;
    static constexpr int kHidden = -1;

    engine::Ref<engine::Animator> animator;

    void RefreshContent();
    // The button's animation cue.
    void DelayShow();

protected:
    void Awake() override;
    void Start() override { RefreshContent(); }
};
