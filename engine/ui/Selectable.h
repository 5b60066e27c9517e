#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the controls: takes presses, can be made not interactable (it
// still catches taps then, so they do not fall through to what is below).
class Selectable : public UIBehaviour, public IPointerHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // Interactable, enabled, in an active object, and no group over it says otherwise.
    bool IsInteractable() const;

    // The graphic that stands for the control; by default the one on its object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { m_target = Ref<Graphic>(g); }

    bool isPressed() const { return m_pressed; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    // Whether holding it shows the pressed look (PressVisual).
    virtual bool ShowsPressedLook() const { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndPress();
    bool m_interactable = true;
    bool m_pressed = false;
    Ref<Graphic> m_target;
};

} // namespace engine
