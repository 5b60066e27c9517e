#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// What a layout group may do with this object's size: at least `min`,
// `preferred` when there is room, and a share of any room left over by its
// `flexible` weight. A negative value is unset (min and preferred count as
// 0, flexible as none). An object that ignores layout is left where it is.
class LayoutElement : public UIBehaviour {
public:
    bool ignoreLayout() const { return m_ignore; }
    void SetIgnoreLayout(bool on) { m_ignore = on; }

    Vec2 minSize() const { return m_min; }
    void SetMinSize(Vec2 s) { m_min = s; }
    Vec2 preferredSize() const { return m_preferred; }
    void SetPreferredSize(Vec2 s) { m_preferred = s; }
    Vec2 flexible() const { return m_flexible; }
    void SetFlexible(Vec2 f) { m_flexible = f; }

private:
    bool m_ignore = false;
    Vec2 m_min{-1, -1}, m_preferred{-1, -1}, m_flexible{-1, -1};
};

} // namespace engine
