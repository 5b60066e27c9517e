#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/app/MonoSingleton.h"
#include "game/app/UIPanelType.h"

// Base of the controllers of the play views. All of them share one instance
// slot, which nothing reads. The view switch only activates and deactivates
// view objects; the operations below are for the views' own templates.
class BottomViewController : public MonoSingleton<BottomViewController> {
public:
    bool isActive = false;

    virtual void Init();
    virtual void Finish() {}
    virtual void OnEnter();
    virtual void OnResume();
    virtual void OnExit();
    virtual void OnOpenAnimationFinshied() {}
    virtual void RefreshContent() {}

    // A template's close button and close-animation event.
    void OnButtonCloseTaped();
    void OnCloseAnimationFinshied();
    void InactivePanel();

    engine::Animator* animator() const { return m_animator.Get(); }

protected:
    void Awake() override;
    // Opens a panel (nothing new if it is open already) and flags it to run its view's
    // pop-up queue again when it closes.
    static void OpenFlaggedPanel(UIPanelType type);

private:
    engine::Ref<engine::Animator> m_animator;
};
