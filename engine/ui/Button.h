#pragma once
#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tap target: onClick runs when a press is released over it while it is
// interactable. Held, it darkens and sinks (PressVisual).
class Button : public Selectable {
public:
    Action<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
    // A click as if tapped (tests, keyboard shortcuts); ignored when not interactable.
    void Press();

protected:
    bool ShowsPressedLook() const override { return true; }
};

} // namespace engine
