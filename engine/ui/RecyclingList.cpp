/*
 * Keeps a pool of cells matched to the range of items the scroll view shows. Setters store a value
 * and set m_dirty, and those that change lengths call Layout, which sizes the content and moves
 * its pivot to the start edge. Refresh then works out the visible range, frees cells outside it,
 * and places and fills cells for items that lack one. It runs from LateUpdate and from the scroll
 * view's onValueChanged, and returns early when neither the range nor m_dirty has changed. Layout
 * has to come before Refresh, because the offset Refresh reads depends on the content's size.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// NaN, infinity and negatives give the fallback; zero passes, so SetCellExtent has to catch it
// separately to keep Stride above 0 for the division in Refresh.
float NonNegative(float v, float fallback) { return std::isfinite(v) && v >= 0 ? v : fallback; }

} // namespace

void RecyclingList::SetScrollRect(ScrollRect* scroll) {
    // Must run while m_scroll still names the old scroll view, because m_token belongs to that
    // view's action.
    Unsubscribe();
    m_scroll = Ref<ScrollRect>(scroll);
    Subscribe();
    m_dirty = true;
    Layout();
}

ScrollRect* RecyclingList::scrollRect() const { return m_scroll.Get(); }

void RecyclingList::Subscribe() {
    ScrollRect* scroll = m_scroll.Get();
    if (!scroll) return;
    // The scroll view may settle after this list's LateUpdate in a frame.
    m_token = scroll->onValueChanged.Add(this, [this](Vec2) { Refresh(); });
}

void RecyclingList::Unsubscribe() {
    if (ScrollRect* scroll = m_scroll.Get()) scroll->onValueChanged.Remove(m_token);
    m_token = 0;
}

void RecyclingList::SetAxis(Axis axis) {
    m_axis = axis;
    m_dirty = true;
    Layout();
}

void RecyclingList::SetCellExtent(float extent) {
    m_extent = NonNegative(extent, 100);
    if (m_extent == 0) {
        Log::Warning("RecyclingList '" + gameObject()->name() + "': cell extent 0, using 100");
        m_extent = 100;
    }
    m_dirty = true;
    Layout();
}

void RecyclingList::SetSpacing(float spacing) {
    m_spacing = NonNegative(spacing, 0);
    m_dirty = true;
    Layout();
}

void RecyclingList::SetPadding(float padding) {
    m_padding = NonNegative(padding, 0);
    m_dirty = true;
    Layout();
}

void RecyclingList::SetCells(Owner owner, MakeCell make, FillCell fill) {
    if (!make || !fill) {
        Log::Warning("RecyclingList '" + gameObject()->name() + "': cells need a maker and a filler");
        return;
    }
    m_owner = std::move(owner);
    m_make = std::move(make);
    m_fill = std::move(fill);
    // Lengths don't depend on the callbacks, so no Layout is needed; the next Refresh that runs
    // refills the cells.
    m_dirty = true;
}

void RecyclingList::SetItemCount(int count) {
    if (count < 0) {
        Log::Warning("RecyclingList '" + gameObject()->name() + "': item count " + std::to_string(count) + ", using 0");
        count = 0;
    }
    m_count = count;
    m_dirty = true;
    Layout();
    Refresh();
}

void RecyclingList::RefreshCells() {
    m_dirty = true;
    Refresh();
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* scroll = m_scroll.Get();
    if (!scroll || m_count == 0) return;
    index = std::clamp(index, 0, m_count - 1);
    // With padding 20, extent 100 and spacing 10, item 3 starts at 20 + 3 * 110 = 350. Near the
    // list's end the smaller maximum offset wins below.
    const float start = m_padding + static_cast<float>(index) * Stride();
    Vec2 offset = scroll->scrollOffset();
    const Vec2 max = scroll->maxScrollOffset();
    if (MainAxis() == 0) {
        offset.x = std::min(start, max.x);
    } else {
        offset.y = std::min(start, max.y);
    }
    scroll->SetScrollOffset(offset);
    Refresh();
}

int RecyclingList::activeCellCount() const {
    return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(), [](const Cell& c) { return c.index >= 0; }));
}

// The index >= 0 test keeps a request for -1 from matching a spare cell.
GameObject* RecyclingList::CellFor(int index) const {
    for (const Cell& c : m_cells)
        if (c.index == index && index >= 0) return c.go.Get();
    return nullptr;
}

int RecyclingList::IndexOf(const GameObject* cell) const {
    for (const Cell& c : m_cells)
        if (cell && c.go.Get() == cell) return c.index;
    return -1;
}

void RecyclingList::Start() {
    if (!m_scroll) SetScrollRect(GetComponent<ScrollRect>());
    Refresh();
}

void RecyclingList::LateUpdate() { Refresh(); }

void RecyclingList::OnDestroy() { Unsubscribe(); }

void RecyclingList::Layout() {
    ScrollRect* scroll = m_scroll.Get();
    GameObject* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    Transform& t = content->transform();
    const int axis = MainAxis();
    // Pivot at the start edge, so a change of length grows the far end.
    Vec2 pivot = t.pivot();
    const Vec2 wanted = axis == 0 ? Vec2{0.0f, pivot.y} : Vec2{pivot.x, 1.0f};
    Vec2 size = t.size();
    if (!(pivot == wanted)) {
        const Vec3 s = t.localScale(), at = t.localPosition();
        // Moves the position by as much as the pivot point moves within the rect, so the content
        // stays where it was. Width 400 at scale 1 with pivot x going from 0.5 to 0 gives -200.
        const Vec2 shift{(wanted.x - pivot.x) * size.x * s.x, (wanted.y - pivot.y) * size.y * s.y};
        t.SetPivot(wanted);
        t.SetLocalPosition(at + Vec3{shift.x, shift.y, 0});
    }
    // Gaps lie between items, hence count - 1 of them, and none for an empty list. Three items of
    // 100 with spacing 10 and padding 20 give 40 + 300 + 20 = 360.
    const float length = 2 * m_padding + static_cast<float>(m_count) * m_extent +
                         static_cast<float>(std::max(0, m_count - 1)) * m_spacing;
    if (axis == 0) {
        size.x = length;
    } else {
        size.y = length;
    }
    t.SetSize(size);
}

void RecyclingList::Place(GameObject* cell, int index) const {
    const Transform& ct = m_scroll->content()->transform();
    const Rect r = ct.LocalRect();
    // Distance from the start edge to the cell's centre, matching the centred pivot set below.
    // Vertical lists subtract it from the top edge because y grows upwards.
    const float along = m_padding + static_cast<float>(index) * Stride() + m_extent / 2;
    Transform& t = cell->transform();
    t.SetPivot({0.5f, 0.5f});
    if (MainAxis() == 0) {
        t.SetLocalPosition({r.x + along, r.y + r.h / 2, t.localPosition().z});
    } else {
        t.SetLocalPosition({r.x + r.w / 2, r.y + r.h - along, t.localPosition().z});
    }
}

// Reuses a cell with index -1 before making one. The pointer goes into m_cells, so it holds only
// until the vector next grows.
RecyclingList::Cell* RecyclingList::TakeSpare() {
    for (Cell& c : m_cells)
        if (c.index < 0) return &c;
    GameObject* content = m_scroll->content();
    GameObject* made = m_make(content);
    if (!made) {
        Log::Error("RecyclingList '" + gameObject()->name() + "': the cell maker made nothing");
        return nullptr;
    }
    if (made->parent() != content) made->SetParent(content);
    m_cells.push_back({made->ref(), -1});
    return &m_cells.back();
}

void RecyclingList::Refresh() {
    ScrollRect* scroll = m_scroll.Get();
    if (!scroll || !scroll->content() || !isActiveAndEnabled()) return;
    std::erase_if(m_cells, [](const Cell& c) { return !c.go; });
    const int axis = MainAxis();
    const Rect view = scroll->ViewBounds();
    const float offset = axis == 0 ? scroll->scrollOffset().x : scroll->scrollOffset().y;
    const float viewLength = axis == 0 ? view.w : view.h;
    const float stride = Stride();
    // Item i spans [padding + i * stride, + extent] from the start edge.
    int first = static_cast<int>(std::floor((offset - m_padding - m_extent) / stride)) + 1;
    // Items that merely touch a view edge are left out. With offset 250, view length 300, padding
    // 20, extent 100 and stride 110, first is floor(1.18) + 1 = 2 and last is ceil(4.82) - 1 = 4.
    int last = static_cast<int>(std::ceil((offset + viewLength - m_padding) / stride)) - 1;
    first = std::max(first, 0);
    last = std::min(last, m_count - 1);
    if (!m_dirty && first == m_first && last == m_last) return;
    const bool live = m_owner.Alive() && m_make && m_fill;
    // Freed cells stay active for now, so one that is reused below isn't switched off and on
    // again.
    for (Cell& c : m_cells)
        if (c.index >= 0 && (m_dirty || c.index < first || c.index > last)) c.index = -1;
    // Recorded before the callbacks run, so a maker or filler that leads back into Refresh with
    // the same range returns at the check above.
    m_first = first;
    m_last = last;
    m_dirty = false;
    for (int i = first; live && i <= last; ++i) {
        if (CellFor(i)) continue;
        Cell* c = TakeSpare();
        if (!c) break;
        c->index = i;
        GameObject* go = c->go.Get();
        Place(go, i);
        if (!go->activeSelf()) go->SetActive(true);
        m_fill(go, i);
    }
    // Whatever is still spare after the fill pass gets hidden.
    for (Cell& c : m_cells)
        if (c.index < 0 && c.go && c.go->activeSelf()) c.go->SetActive(false);
}

} // namespace engine
