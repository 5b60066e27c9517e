/*
 * Walks the active scene and then the persistent one, and flattens them into one list of graphics
 * in draw order, which raycasts read from its end. What ancestors contribute goes down the tree in
 * a Walk passed by value, so a change reaches an object's subtree but not its siblings. Items are
 * first collected in buckets, one for each canvas that sorts on its own, and the buckets are then
 * sorted and joined. The queries answer from the last Build, which replaces the items and mask
 * shapes of the one before.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/PressVisual.h"
#include "engine/ui/SortingLayers.h"

namespace engine {
namespace {

// Rectangles that don't overlap give a size of zero, not a negative one: x from 0 to 10 against 20
// to 30 gives x0 = 20, x1 = 10 and a width of 0.
Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The transform's local matrix, without the trigonometry for the common
// unrotated case.
Affine2 LocalMatrixOf(const Transform& t) {
    const Vec3 p = t.localPosition(), s = t.localScale();
    const float rot = t.localRotation();
    if (rot == 0) return {s.x, 0, 0, s.y, p.x, p.y};
    return Affine2::Trs(p.xy(), rot, {s.x, s.y});
}

// `m` applied after `o` (the same product as Affine2::operator*, inlined).
Affine2 Multiply(const Affine2& m, const Affine2& o) {
    return {m.a * o.a + m.c * o.b, m.b * o.a + m.d * o.b, m.a * o.c + m.c * o.d, m.b * o.c + m.d * o.d,
            m.a * o.tx + m.c * o.ty + m.tx, m.b * o.tx + m.d * o.ty + m.ty};
}

Color Darkened(Color c) {
    const float k = 1.0f - PressVisual::kDarken;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

} // namespace

// A group fades and lets taps through its subtree; one that ignores its
// parents starts again from its own values.
void UIDrawList::ApplyGroup(const CanvasGroup& g, Walk& w) {
    if (g.ignoreParentGroups()) {
        w.tint.a = g.alpha();
        w.raycast = g.blocksRaycasts();
    } else {
        // Fades multiply on the way down, so 0.5 inside 0.5 gives 0.25. A group that blocks
        // raycasts can't undo an ancestor that lets them through.
        w.tint.a *= g.alpha();
        w.raycast = w.raycast && g.blocksRaycasts();
    }
}

UIBehaviour* UIDrawList::AsUI(Component* c) {
    // dynamic_cast compares type names; asking once per concrete type keeps
    // it out of the per-object cost.
    const std::type_info* type = &typeid(*c);
    auto it = m_isUI.find(type);
    if (it == m_isUI.end()) it = m_isUI.emplace(type, dynamic_cast<UIBehaviour*>(c) != nullptr).first;
    return it->second ? static_cast<UIBehaviour*>(c) : nullptr;
}

int UIDrawList::NewGroup(int layer, int order) {
    // Buckets past m_groupCount are left from earlier builds, and clear() keeps their capacity for
    // reuse. Growing the vector moves the buckets, so no reference into m_groups may be held
    // across this call.
    if (m_groupCount == m_groups.size()) m_groups.emplace_back();
    Group& g = m_groups[m_groupCount];
    g.layer = layer;
    g.order = order;
    g.seq = static_cast<int>(m_groupCount);
    g.items.clear();
    return static_cast<int>(m_groupCount++);
}

void UIDrawList::Build() {
    m_groupCount = 0;
    m_visited = 0;
    m_masks.clear();
    // Bucket 0 takes the graphics that have no canvas on or above them.
    const Walk root{NewGroup(SortingLayers::IndexOf("Default"), 0), {}, false, Color{1, 1, 1, 1}, false, true, -1};
    SceneManager& sm = SceneManager::Get();
    VisitList(sm.activeScene()->roots(), Affine2{}, root);
    VisitList(sm.persistentScene()->roots(), Affine2{}, root);

    m_order.resize(m_groupCount);
    for (size_t i = 0; i < m_groupCount; ++i) m_order[i] = static_cast<int>(i);
    // The indices start in the order the buckets were opened, and a stable sort keeps that order
    // for equal layer and order. Canvases that tie therefore draw in tree order, the active
    // scene's before the persistent scene's.
    std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
        const Group& ga = m_groups[a];
        const Group& gb = m_groups[b];
        if (ga.layer != gb.layer) return ga.layer < gb.layer;
        return ga.order < gb.order;
    });
    m_items.clear();
    for (int gi : m_order) m_items.insert(m_items.end(), m_groups[gi].items.begin(), m_groups[gi].items.end());
}

void UIDrawList::VisitList(const std::vector<std::shared_ptr<GameObject>>& list, const Affine2& parent,
                           const Walk& w) {
    for (const auto& o : list) Visit(o.get(), parent, w);
}

void UIDrawList::Visit(GameObject* obj, const Affine2& parent, Walk w) {
    // Children are reached only from here, so an inactive object takes its whole subtree out of
    // the list.
    if (!obj->activeSelf() || obj->IsDestroying()) return;
    ++m_visited;
    const Transform& t = obj->transform();
    Affine2 world = Multiply(parent, LocalMatrixOf(t));
    // The offset is added after the parent's matrix, so it is in canvas units whatever the
    // object's scale. Children inherit both the offset and the darker tint.
    if (PressVisual::Any() && PressVisual::IsPressed(obj)) {
        world.tx += PressVisual::kOffset.x;
        world.ty += PressVisual::kOffset.y;
        w.tint = Darkened(w.tint);
    }

    // Which canvas and mask apply is known only after all components are
    // seen, so graphics are noted first and listed after.
    const Mask* mask = nullptr;
    // The count goes on past the array's end: with six graphics, the first four are listed from
    // the array and the last two by a second pass over the components.
    constexpr int kMaxNoted = 4;
    Graphic* noted[kMaxNoted];
    int graphicCount = 0;
    const auto& comps = obj->components();
    for (const auto& cp : comps) {
        Component* c = cp.get();
        if (!c->enabled() || c->IsDestroying()) continue;
        UIBehaviour* ui = AsUI(c);
        if (!ui) continue;
        switch (ui->uiRole()) {
        case UIBehaviour::Role::Canvas: {
            const auto* canvas = static_cast<const Canvas*>(ui);
            // The outermost canvas opens a bucket in any case. A nested one does so only when it
            // overrides sorting; otherwise its graphics stay in the bucket they would have had
            // without it.
            if (!w.insideCanvas || canvas->overrideSorting())
                w.group = NewGroup(canvas->sortingLayerIndex(), canvas->sortingOrder());
            w.insideCanvas = true;
            break;
        }
        case UIBehaviour::Role::Mask: mask = static_cast<const Mask*>(ui); break;
        case UIBehaviour::Role::Group: ApplyGroup(*static_cast<const CanvasGroup*>(ui), w); break;
        case UIBehaviour::Role::Graphic:
        case UIBehaviour::Role::Particles:
            if (graphicCount < kMaxNoted) noted[graphicCount] = static_cast<Graphic*>(ui);
            ++graphicCount;
            break;
        default: break;
        }
    }

    if (graphicCount > 0) {
        // Taken after the component loop, since a canvas there may have grown m_groups.
        auto& items = m_groups[w.group].items;
        const bool visible = !(mask && !mask->showMaskGraphic());
        for (int i = 0; i < std::min(graphicCount, kMaxNoted); ++i) AddGraphic(items, noted[i], world, w, visible);
        if (graphicCount > kMaxNoted) {
            int seen = 0;
            for (const auto& cp : comps) {
                UIBehaviour* ui = AsUI(cp.get());
                // Has to accept the same components as the first loop, or the count would drift
                // and graphics would be left out or listed twice.
                if (!ui || !UIBehaviour::Draws(ui->uiRole()) || !cp->enabled() || cp->IsDestroying()) continue;
                if (seen++ >= kMaxNoted) AddGraphic(items, static_cast<Graphic*>(ui), world, w, visible);
            }
        }
    }

    // The clip narrows only after the object's own graphics are listed, so a mask cuts its
    // children and not itself.
    if (mask) {
        const Rect r = world.Bounds(t.LocalRect());
        w.clip = w.clipped ? Intersect(w.clip, r) : r;
        w.clipped = true;
        // Turned, the bounding rectangle holds more than the mask does.
        if (std::fabs(world.b) > 1e-5f || std::fabs(world.c) > 1e-5f) {
            // The new shape points to the turned mask that was innermost so far, then takes its
            // place for the children.
            m_masks.push_back({world, t.LocalRect(), w.mask});
            w.mask = static_cast<int>(m_masks.size()) - 1;
        }
    }
    for (const auto& ch : obj->children()) Visit(ch.get(), world, w);
}

void UIDrawList::AddGraphic(std::vector<UIDrawItem>& items, Graphic* g, const Affine2& world, const Walk& w,
                            bool visible) {
    if (g->uiRole() != UIBehaviour::Role::Particles) {
        items.push_back({g, world, w.clip, w.clipped, visible, w.raycast, w.tint, w.mask});
        return;
    }
    const auto& emitter = *static_cast<const ParticleEmitter*>(g);
    // Each particle becomes an item that shares the emitter's graphic, with its own matrix and its
    // colour multiplied into the tint. Its raycast flag is false whatever the groups say, so
    // particles never take a tap.
    for (const ParticleEmitter::Particle& p : emitter.particles()) {
        const Color c = emitter.ParticleColor(p);
        const Color tint{w.tint.r * c.r, w.tint.g * c.g, w.tint.b * c.b, w.tint.a * c.a};
        items.push_back({g, Multiply(world, emitter.ParticleMatrix(p)), w.clip, w.clipped, visible, false, tint, w.mask});
    }
}

bool UIMaskShape::Contains(Vec2 p) const {
    // A matrix with no area can't be inverted; such a mask holds no point.
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-9f) return false;
    return local.Contains(world.Inverse().Apply(p));
}

bool UIDrawList::Hits(const UIDrawItem& item, Vec2 p) const {
    if (item.clipped && !item.clip.Contains(p)) return false;
    // Parents store their shapes first, so each outer index is smaller than the one before and the
    // chain ends at -1.
    for (int m = item.mask; m >= 0; m = m_masks[static_cast<size_t>(m)].outer)
        if (!m_masks[static_cast<size_t>(m)].Contains(p)) return false;
    const Affine2& m = item.world;
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false; // scaled to nothing
    return item.graphic->ContainsLocal(m.Inverse().Apply(p));
}

const UIDrawItem* UIDrawList::RaycastTop(Vec2 p) const {
    // The flags are tested before the costlier geometry. The result points into m_items, so the
    // next Build makes it stale.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->raycast && it->graphic->raycastTarget() && Hits(*it, p)) return &*it;
    return nullptr;
}

} // namespace engine
