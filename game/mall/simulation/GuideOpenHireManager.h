#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

// The hint towards hiring a store manager: ready once the wallet first holds more than 100,
// finished by the first hire. It shows no hand of its own.
class GuideOpenHireManager : public engine::Component {
public:
    static constexpr const char* kKey = "guide_finishopen_hire_manager";
    static constexpr float kReadyAbove = 100;
    static inline engine::Action<> finishAction;

    static bool IsReady();
    static bool IsFinish();
    static void SetReady();
    static void SetFinish();
    void RefreshContent();

protected:
    void Start() override;
};
