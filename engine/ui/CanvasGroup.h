#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Fades and switches off input for its whole subtree at once: a panel fading
// in or out, a dimming mask, a row of buttons waiting for a reply.
//
// `alpha` multiplies into the tint the draw walk passes down (nested groups
// multiply). With `blocksRaycasts` off, taps go through the subtree's
// graphics to whatever is below. With `interactable` off, the subtree's
// controls ignore presses (they still catch taps while they block). A group
// that ignores its parents starts afresh from its own values.
class CanvasGroup : public UIBehaviour {
public:
    Role uiRole() const override { return Role::Group; }

    float alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_ignoreParents; }
    void SetIgnoreParentGroups(bool on) { m_ignoreParents = on; }

    // Whether the groups over `obj` (its own included) let its controls act.
    static bool AllowsInteraction(const GameObject* obj);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParents = false;
};

} // namespace engine
