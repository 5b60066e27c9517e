#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The farm login's button on the home map, shown exactly while the login is valid: the time
// to the next claim, or a tip that one is ready.
class DailyLoginFarmItem : public engine::Component {
public:
    // Set by the template. The button is `objItem`; this component stays on a holder that is
    // always active, so that it hears the login's changes while the button is hidden.
    engine::Ref<engine::GameObject> objItem, objTips, countdownBox;
    engine::Ref<engine::Text> textDescription, textLeftTime;
    engine::Ref<engine::Button> buttonOpen;

    void RefreshContent();
    void OnButtonOpenTaped();

protected:
    void Start() override;
};
