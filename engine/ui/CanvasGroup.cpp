/*
 * Clamps a group's alpha and decides whether controls may act by walking from an object up to the
 * root.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { m_alpha = std::clamp(a, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->IsDestroying()) continue;
            // Tested before ignoreParentGroups, so a switched-off group refuses even when it
            // ignores its parents.
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

} // namespace engine
