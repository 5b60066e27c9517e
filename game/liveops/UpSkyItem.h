#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

// One step of the ladder: grey while still ahead, in colour once reached, glowing when it is
// the step just reached.
class UpSkyItem : public engine::Component {
public:
    static constexpr const char* kPropTrigger = "prop";

    engine::Ref<engine::Image> imageBackground;
    std::vector<engine::Ref<engine::Image>> imageItems;
    std::vector<engine::Ref<engine::Animator>> itemAnimators;
    std::vector<engine::Ref<engine::Image>> imageLights;
    // The look of a step still ahead.
    engine::Color grayMaterial{0.55f, 0.55f, 0.55f, 1};
    // 0 normal, 1 active.
    std::array<std::string, 2> bgSprites;

    bool IsEnable() const { return isEnable; }
    void SetIsEnable(bool value);
    void BoosterAni();

private:
    void SetLights(bool on);

    bool isEnable = false;
};
