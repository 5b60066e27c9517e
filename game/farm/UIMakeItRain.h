#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The make-it-rain panel: a video buys 4 hours of rain that doubles the mall's income; while
// it rains the panel says so and counts the rain down, every second while open.
class UIMakeItRain : public UIPanelSingleton<UIMakeItRain> {
public:
    static constexpr float kRefreshSeconds = 1;

    struct Texts {
        int title, time, content, button;
    };
    static constexpr Texts kDry{308, 310, 313, 311};
    static constexpr Texts kRaining{309, 0, 314, 312};

    // Set by the template.
    engine::Ref<engine::Text> textTitle, textTime, textContent, textButton;
    engine::Ref<engine::Button> buttonVideo;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnButtonVideoTaped();
    // A rain video was watched: four more hours.
    void VideoFinished();

protected:
    void Awake() override;
};
