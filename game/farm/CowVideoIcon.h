#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The cow that walks over the farm while a video is ready: first 120 s after the widget is
// made, then every 360 s; a walk that finds no video is skipped. Tapping it opens its panel.
class CowVideoIcon : public engine::Component {
public:
    static constexpr const char* kWalkMethod = "Walk";
    static constexpr float kFirstWalkSeconds = 120;
    static constexpr float kWalkEverySeconds = 360;
    static constexpr float kWalkSeconds = 30;

    // Set by the template; node 0 is where the cow starts.
    engine::Ref<engine::GameObject> objCow;
    std::vector<engine::Ref<engine::GameObject>> pathNodes;

    void Walk();
    void OnButtonCowTaped();

protected:
    void Start() override;

private:
    void PutAtStart();
};
