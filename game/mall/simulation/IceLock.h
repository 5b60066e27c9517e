#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
} // namespace engine

// The lock over one island row of the building map (ice or fire), bought once in the cash of
// the row before when that row's fifth mall is owned.
class IceLock : public engine::Component {
public:
    static constexpr float kHideAfter = 1;

    // Set by the template.
    engine::Ref<engine::Text> textLockOpenCash;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphicLock;
    engine::Ref<engine::GameObject> buttonLockUnlock;
    int rowCashType = 1;  // the row it covers
    int tipsIndex = 0;    // the mall text shown while it cannot be opened yet

    void RefreshContent();
    void OnButtonUnlockIceTapde();

protected:
    void Start() override;
};
