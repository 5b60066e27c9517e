#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

// A video button with three looks: ready, loading (its first ten seconds without a video) and
// not ready. It looks again every second.
class VideoStatus : public engine::Component {
public:
    static constexpr float kLoadingSeconds = 10.0f;
    static constexpr float kRefreshSeconds = 1.0f;

    engine::Ref<engine::GameObject> objNotReady;
    engine::Ref<engine::GameObject> objReady;
    engine::Ref<engine::GameObject> objLoading;
    float loadingTime = kLoadingSeconds;
    engine::Ref<engine::Button> button;

    void RefreshContent();

protected:
    void Start() override;
    void OnDestroy() override;
};
