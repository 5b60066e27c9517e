#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

// The current mall's video ad boost: how long it still runs, what one more video adds, and
// the watch button that asks the host for a video. The boost itself grows only when the host
// reports the video watched.
class UIAdBoost : public PanelSingleton<UIAdBoost> {
public:
    static constexpr float kRefreshSeconds = 1;
    // The sliders span the 32 hours of a boost without research; one video is an eighth.
    static constexpr double kSliderSeconds = 115200;
    static constexpr float kVideoStep = 0.125f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Slider> sliderNext;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textRemain;
    engine::Ref<engine::Text> textWatch;
    engine::Ref<engine::Text> textWatchMore;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;

    static void Register();

    // "2h 30m 0s": whole hours (past 23 as well), minutes and seconds of `left`.
    static std::string TimeText(double left);
    static std::string TitleText(double factor);
    static std::string ContentText(double left, double factor, double hours);

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnButtonWatchTaped();

protected:
    void Start() override;
};
