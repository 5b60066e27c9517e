#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The logo of the loading screens: each time it shows, a moment later it plays its entrance
// "into" once and then "standby" over and over.
class LogoController : public engine::Component {
public:
    static constexpr float kDelay = 0.1f;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayLogo();
};
