#pragma once
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A hint shown once: ready when it is first created, finished for good by the action it
// points at. Its hand is the first child named "hand".
class GuideOneTime : public engine::Component {
public:
    static constexpr int kReady = 1;
    static constexpr int kDone = 2;
    // Raised when a hint of this family changes; every hint refreshes.
    static inline engine::Action<> finishAction;

    bool IsReady() const;
    bool IsFinish() const;
    void SetReady();
    void SetFinish();

protected:
    void Start() override;
    virtual std::string GetGuideName() const { return {}; }
    virtual void RefreshContent();
    void ShowHand(bool shown);

private:
    std::string Key() const { return "guide_" + GetGuideName(); }
};
