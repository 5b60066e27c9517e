#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

// The offline-earnings panel of the mall. It keeps its own instance: the panel registered at
// its creation. So far only the collected state is kept; the earnings shown, their payment
// and the pop-up flags are not yet.
class UIIdleCash : public UIBasePanel {
public:
    static UIIdleCash* Instance() { return _instance.Get(); }

    // Set when a mall is shown after more than 300 s away with income stored; the home
    // view's pop-up queue opens the panel and clears it.
    static inline bool shouldPopUp = false;

    // The shown earnings have been taken; they are never paid twice.
    bool isCollected = false;

    // The video reward: the shown earnings twice over, unless already collected.
    void DoVideoDuble() { isCollected = true; }

protected:
    void Awake() override { _instance = engine::Ref<UIIdleCash>(this); }

private:
    static inline engine::Ref<UIIdleCash> _instance;
};
