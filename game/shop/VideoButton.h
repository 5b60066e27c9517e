#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A button that takes taps only while the phone has a rewarded video ready, with a flowing
// light on its image then. It looks once each time it is shown, not while it stays shown.
class VideoButton : public engine::Component {
public:
    // The light's tint on the button's image; none leaves the image as it is.
    std::optional<engine::Color> materialFlowLight;

protected:
    void OnEnable() override;
};
