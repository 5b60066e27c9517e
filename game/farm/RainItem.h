#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class OnlyOneGuide;

// The cloud on the home map that sells rain: shown from 7 open levels once the server time has
// come, raining with its time left while the rain lasts, and with an arrow until its first tap.
class RainItem : public engine::Component {
public:
    static constexpr const char* kGuideKey = "guide_make_it_rain";
    // Open levels past the farm's own gate from which the cloud shows.
    static constexpr int kLevelsPastFarm = 6;
    static constexpr float kRefreshSeconds = 1;

    // Set by the template. The cloud itself is `objCloud`; this component stays on a holder
    // that is always active, so that it keeps refreshing while the cloud is hidden.
    engine::Ref<engine::GameObject> objCloud, gameObjectRain;
    engine::Ref<engine::Text> textTime;
    engine::Ref<OnlyOneGuide> gameObjectFinger;

    void RefreshContent();
    void OnButtonTaped();

protected:
    void Start() override;
};
