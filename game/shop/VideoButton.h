#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A button that takes taps only while the phone has a rewarded video ready, with a flowing
// light on its image then, and greyed while none is. It looks once each time it is shown, not
// while it stays shown.
class VideoButton : public engine::Component {
public:
    static constexpr engine::Color kGreyed{0.7f, 0.7f, 0.7f, 1};

    // The light's tint on the button's image; none leaves a ready button's image as it is.
    std::optional<engine::Color> materialFlowLight;

protected:
    void OnEnable() override;
};
