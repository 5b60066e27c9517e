#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// A label of the time left of the soonest-ending running boost, "∞" while a permanent offer
// stands in for one, hidden otherwise; redrawn every second.
class BoosterLeftTime : public engine::Component {
public:
    static constexpr int kTimeFontSize = 17;
    static constexpr int kForeverFontSize = 30;

    // Set by the template.
    std::vector<engine::Ref<engine::GameObject>> objsLeftTime;
    engine::Ref<engine::Text> textLeftTime;
    // The current mall's ad boost counts too.
    bool checkVideo = false;
    // "∞" also for the permanent 2x idle cash offer.
    bool checkIdle = false;

    // The smallest positive time left in seconds, 0 when nothing runs.
    float GetMinBoosterTime() const;
    void RefreshContent();

protected:
    void Start() override;
};
