#pragma once
#include <string>

#include "engine/ui/UIBehaviour.h"

namespace engine {

// The root of a UI tree, or a nested canvas that sorts on its own.
//
// Canvases draw by (sorting layer position in SortingLayers, sortingOrder),
// then in tree order. A nested canvas joins its parent canvas's drawing
// unless overrideSorting is set, in which case it sorts like a root canvas
// (a card lifted above the tutorial mask, a button raised to "Tip").
// Anything drawn outside every canvas belongs to an implicit "Default"/0 one.
class Canvas : public UIBehaviour {
public:
    Role uiRole() const override { return Role::Canvas; }

    const std::string& sortingLayerName() const { return m_layerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { m_overrideSorting = on; }

    // Position of the layer in the sorting table (cached per table revision).
    int sortingLayerIndex() const;
    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // Sorts by itself: a root canvas, or a nested one with overrideSorting.
    bool sortsOnItsOwn() const { return m_overrideSorting || isRootCanvas(); }

protected:
    // A root canvas without a size covers the reference canvas, so
    // full-screen children (masks, backgrounds) can size to it.
    void Awake() override;

private:
    std::string m_layerName = "Default";
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    mutable int m_cachedIndex = 0;
    mutable int m_cachedRevision = -1;
};

} // namespace engine
