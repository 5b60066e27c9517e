#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The jackpot's entry: shown once the jackpot is open, badged while free drops are held,
// counting down to the next free drop, and the one that hands out that drop when it is due.
class JackpotItem : public engine::Component {
public:
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::GameObject> objTips;
    // Its parent is the countdown frame. Without it the entry neither counts nor refills.
    engine::Ref<engine::Text> textLeftTime;

    void RefreshContent();
    void OnButtonOpenJackpotTaped();

protected:
    void Awake() override;
    void OnEnable() override;
};
