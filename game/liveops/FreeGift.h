#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// A timed gift button: ready with its hint badge and collect label, else counting down and
// not taking taps. Before the server time has set the game clock it shows the label but
// takes no taps, since the device's own clock may be anything. Redrawn once a second.
class FreeGift : public engine::Component {
public:
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Text> textCountDown;
    engine::Ref<engine::Text> textCollect;
    engine::Ref<engine::GameObject> objTips;

    void RefreshContent();
    virtual void OnButtonCollectTaped() = 0;

protected:
    void Start() override;
    virtual bool Ready() const = 0;
    virtual int WaitSeconds() const = 0;
    virtual void SetButtonLive(bool live);
};
