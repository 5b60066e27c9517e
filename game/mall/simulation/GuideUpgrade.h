#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

// The hint on the store's blue-gem upgrade: its hand shows while the wallet holds more than 10
// and no store was upgraded that way yet. Refreshed when created and when finished, not on
// every cash change.
class GuideUpgrade : public engine::Component {
public:
    static constexpr const char* kKey = "guide_finishupgrade";
    static constexpr int kDone = 1;  // unlike the other hints
    static constexpr float kShowAbove = 10;
    static inline engine::Action<> finishAction;

    static bool IsFinish();
    static void SetFinish();
    void RefreshContent();

protected:
    void Start() override;
};
