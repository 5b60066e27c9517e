/*
 * Works out an object's layout sizes by taking its group's needs first and then letting its
 * LayoutElement override them value by value.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

float Pick(float set, float otherwise) { return set >= 0 ? set : otherwise; }

} // namespace

LayoutSizes LayoutUtility::Of(const GameObject& go, int axis) {
    LayoutSizes s;
    const LayoutGroup* group = go.GetComponent<LayoutGroup>();
    if (group && group->enabled()) s = group->SizesAlong(axis);
    if (const LayoutElement* e = go.GetComponent<LayoutElement>(); e && e->enabled()) {
        const Vec2 min = e->minSize(), pref = e->preferredSize(), flex = e->flexible();
        // Each value falls back on its own: a group asking for min 50 and preferred 80, with an
        // element setting only preferred 120, gives 50 and 120.
        s.min = Pick(Axis(min.x, min.y, axis), s.min);
        s.preferred = Pick(Axis(pref.x, pref.y, axis), s.preferred);
        s.flexible = Pick(Axis(flex.x, flex.y, axis), s.flexible);
    }
    // Done after the overrides, so callers can rely on preferred >= min: min 50 with preferred 30
    // comes out as 50 and 50.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

bool LayoutUtility::TakesPart(const GameObject& child) {
    if (!child.activeSelf() || child.IsDestroying()) return false;
    const LayoutElement* e = child.GetComponent<LayoutElement>();
    // A disabled LayoutElement counts as absent, so its ignore flag has no effect.
    return !(e && e->enabled() && e->ignoreLayout());
}

void LayoutUtility::ChildrenOf(const GameObject& parent, std::vector<GameObject*>& out) {
    out.clear();
    for (const auto& ch : parent.children())
        if (TakesPart(*ch)) out.push_back(ch.get());
}

} // namespace engine
