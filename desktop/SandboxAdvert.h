#pragma once
#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A stand-in advert in front of the game. A rewarded one counts down, then
// offers its close button; closed after the countdown it reports the video
// watched, closed early (the corner cross) it reports nothing. A brief one
// (interstitial, tap advert) closes itself after its countdown or at a tap.
// The countdown runs on game time, so the virtual clock of a test drives it.
class SandboxAdvert : public engine::Component {
public:
    enum class Kind { Rewarded, Brief };
    static constexpr float kRewardedSeconds = 3.0f;
    static constexpr float kBriefSeconds = 2.0f;

    // Builds the advert's overlay; `onWatched` runs when a rewarded advert
    // is closed after its countdown.
    static SandboxAdvert* Show(Kind kind, const std::string& title, std::function<void()> onWatched = {});

    // Raised once when it closes, however it closes (after onWatched).
    engine::Action<> closed;

    Kind kind() const { return m_kind; }
    float remaining() const { return m_remaining; }
    bool finished() const { return m_remaining <= 0; }
    // The user closes it: the reward only counts after the countdown.
    void Close();

protected:
    void Update() override;

private:
    void Build(const std::string& title);
    void BuildStage(engine::GameObject* panel);
    void BuildButtons(engine::GameObject* panel);
    void ShowProgress();
    void Finish();

    Kind m_kind = Kind::Rewarded;
    float m_duration = kRewardedSeconds;
    float m_remaining = kRewardedSeconds;
    bool m_closed = false;
    std::function<void()> m_onWatched;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::Image> m_bar;
    engine::Ref<engine::GameObject> m_skip;
    engine::Ref<engine::GameObject> m_close;
};
