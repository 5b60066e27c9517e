/*
 * Resolves a canvas's sorting layer lazily, finds whether it is a root by walking up its parents,
 * and sizes an unsized root on waking.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

void Canvas::SetSortingLayerName(std::string name) {
    if (name == m_layerName) return;
    m_layerName = std::move(name);
    // The table revision has not moved, so only this makes the next sortingLayerIndex() look the
    // new name up.
    m_cachedRevision = -1;
}

int Canvas::sortingLayerIndex() const {
    const int rev = SortingLayers::Revision();
    if (rev != m_cachedRevision) {
        m_cachedIndex = SortingLayers::IndexOf(m_layerName);
        m_cachedRevision = rev;
    }
    return m_cachedIndex;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so this canvas never counts itself; disabled canvases are passed over.
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent()) {
        const Canvas* c = p->GetComponent<Canvas>();
        if (c && c->enabled()) return false;
    }
    return true;
}

void Canvas::Awake() {
    UIEventSystem::Install();
    Transform& t = transform();
    if (isRootCanvas() && t.size() == Vec2{}) t.SetSize(UICoordinates::Size());
}

} // namespace engine
