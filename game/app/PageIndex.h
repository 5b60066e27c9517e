#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}
class ScrollPage;

// The page dots under a paged scroll view: the dot of the page shown is on; a tap on the strip
// of dots goes to the page of the dot that is on.
class PageIndex : public engine::Component {
public:
    // Half the size of the strip of dots, around this object.
    static constexpr float kHalfWidth = 63, kHalfHeight = 16;

    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<ScrollPage> scrollPage;

    void RefreshContent();
    void UserTapedToggle();

protected:
    void Start() override;
    void Update() override;
};
