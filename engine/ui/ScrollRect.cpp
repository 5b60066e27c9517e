/*
 * Moves a content object within a viewport, reading its place afresh from the transforms, so moves
 * made elsewhere are noticed too. Internally a position is the content's min edge in the
 * viewport's local space, and m_velocity is that edge's speed; scroll offsets and normalised
 * positions are converted to and from it. Drag handlers place the content directly, and on release
 * may set a snap goal. Update then settles, springs or coasts each axis, and LateUpdate clamps,
 * measures drag speed, follows the page, updates the bars and notifies. LateUpdate needs to run
 * after Update to report the frame's final position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// A release faster than this (units per second) flicks to the next page.
constexpr float kFlingSpeed = 300.0f;
// Closer than this to its goal, a settling or springing axis stops there.
constexpr float kRestDistance = 0.5f;

float AxisMin(Rect r, int axis) { return axis == 0 ? r.x : r.y; }
float AxisSize(Rect r, int axis) { return axis == 0 ? r.w : r.h; }
// Axis 0 is x and 1 is y throughout; this one returns a reference so that callers can write a
// single component.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

Rect BoundsOf(const Affine2& m, const Transform& t) { return m.Bounds(t.LocalRect()); }

// How far content pulled `over` past an edge shows: follows the finger at
// first, never more than one viewport.
float Rubber(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly towards viewSize. With a view of 400, a pull of 100 shows about 48
    // and a pull of 1000 about 232.
    const float shown = (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize;
    return over < 0 ? -shown : shown;
}

// A critically damped approach to `goal`: no overshoot, and the velocity
// carries on smoothly from whatever it was.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    // Elasticity and snap time may be 0; the floor avoids dividing by it and makes the move almost
    // immediate.
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a positive x, so a long frame can't make
    // the motion blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // True when the step reached or crossed the goal; the motion ends there instead of swinging
    // back.
    if ((goal - current > 0) == (out > goal)) {
        out = goal;
        velocity = 0;
    }
    return out;
}

float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

// Clears what was tracked for the old content. The page returns to 0 without an event, and the
// next LateUpdate takes the new position as its baseline instead of reporting a change.
void ScrollRect::SetContent(GameObject* content) {
    m_content = content ? content->ref() : Ref<GameObject>();
    m_haveNotified = false;
    m_havePrev = false;
    m_page = 0;
    StopMovement();
}

GameObject* ScrollRect::viewport() const {
    if (GameObject* v = m_viewport.Get()) return v;
    return gameObject();
}

void ScrollRect::SetViewport(GameObject* viewport) { m_viewport = viewport ? viewport->ref() : Ref<GameObject>(); }

// At 0 coasting stops at the first step, at 1 it never slows.
void ScrollRect::SetDecelerationRate(float r) { m_deceleration = std::isfinite(r) ? std::clamp(r, 0.0f, 1.0f) : 0.135f; }

void ScrollRect::SetElasticity(float seconds) { m_elasticity = std::max(0.0f, FiniteOr(seconds, 0.1f)); }

void ScrollRect::SetSnapCell(Vec2 cell) {
    m_snapCell = {std::max(0.0f, FiniteOr(cell.x, 0)), std::max(0.0f, FiniteOr(cell.y, 0))};
}

void ScrollRect::SetSnapTime(float seconds) { m_snapTime = std::max(0.0f, FiniteOr(seconds, 0.15f)); }

Rect ScrollRect::ViewBounds() const {
    const Transform& t = viewport()->transform();
    return BoundsOf(Affine2{}, t);
}

// Without content this equals the view, so there is nothing hidden to scroll. Otherwise the
// content's rect goes to world space and back through the viewport's inverse, which accounts for
// scale between the two.
Rect ScrollRect::ContentBounds() const {
    GameObject* c = content();
    if (!c) return ViewBounds();
    const Affine2 m = viewport()->transform().WorldMatrix().Inverse() * c->transform().WorldMatrix();
    return BoundsOf(m, c->transform());
}

Vec2 ScrollRect::ContentMin() const {
    const Rect r = ContentBounds();
    return {r.x, r.y};
}

Vec2 ScrollRect::ViewLocal(Vec2 canvasPoint) const { return viewport()->transform().InverseTransformPoint(canvasPoint); }

void ScrollRect::MoveContent(Vec2 delta) {
    GameObject* c = content();
    if (!c || (delta.x == 0 && delta.y == 0)) return;
    const Affine2 vw = viewport()->transform().WorldMatrix();
    // A delta is a difference, so only the matrix's linear part applies; adding the translation
    // would shift the content by the viewport's own position.
    const Vec2 world{vw.a * delta.x + vw.c * delta.y, vw.b * delta.x + vw.d * delta.y};
    Transform& t = c->transform();
    t.SetPosition(t.position() + Vec3{world.x, world.y, 0});
}

Vec2 ScrollRect::BoundsCorrection(Rect content) const {
    Vec2 offset;
    if (m_movement == MovementType::Unrestricted || !this->content()) return offset;
    const Rect view = ViewBounds();
    const Vec2 pivot = this->content()->transform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float cMin = AxisMin(content, axis), size = AxisSize(content, axis);
        const float vMin = AxisMin(view, axis), vSize = AxisSize(view, axis);
        // Content that fills the view may have its min edge between vMin + vSize - size and vMin:
        // size 1000 in a view of 400 at 0 allows -600 to 0, so an edge at 50 is corrected by -50.
        // Smaller content has one resting place: size 100 with pivot 1 sits at 300, against the
        // far edge.
        const float target = size >= vSize ? std::clamp(cMin, vMin + vSize - size, vMin)
                                           : vMin + (vSize - size) * AxisOf(pivot, axis);
        Axis(offset, axis) = target - cMin;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect content = ContentBounds(), view = ViewBounds();
    const float hidden = AxisSize(content, axis) - AxisSize(view, axis);
    const float cMin = AxisMin(content, axis), vMin = AxisMin(view, axis);
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0) return vMin > cMin + 1e-4f ? 1.0f : 0.0f;
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float v) {
    if (!content() || !std::isfinite(v)) return;
    if (m_movement == MovementType::Clamped) v = std::clamp(v, 0.0f, 1.0f);
    const Rect content = ContentBounds(), view = ViewBounds();
    const float hidden = AxisSize(content, axis) - AxisSize(view, axis);
    // Every value would mean the same place here, so the content is left alone.
    if (hidden <= 0) return;
    JumpContentOnAxis(axis, AxisMin(view, axis) - v * hidden);
}

// Speed and settling are cleared on this axis alone; the other one may keep gliding.
void ScrollRect::JumpContentOnAxis(int axis, float contentMin) {
    Vec2 delta;
    Axis(delta, axis) = contentMin - AxisMin(ContentBounds(), axis);
    MoveContent(delta);
    Axis(m_velocity, axis) = 0;
    m_settling[axis] = false;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

float ScrollRect::OffsetOnAxis(int axis) const {
    const Rect content = ContentBounds(), view = ViewBounds();
    if (axis == 0) return view.x - content.x;
    // Vertical offsets compare top edges. With a view of 400 at 0 and content of 1000 whose min
    // edge is at -500, the tops are 500 and 400, so the offset is 100; MinForOffset turns 100 back
    // into -500.
    return (content.y + content.h) - (view.y + view.h);
}

float ScrollRect::MinForOffset(int axis, float offset) const {
    const Rect content = ContentBounds(), view = ViewBounds();
    if (axis == 0) return view.x - offset;
    return view.y + view.h - content.h + offset;
}

float ScrollRect::MaxOffset(int axis) const {
    return std::max(0.0f, AxisSize(ContentBounds(), axis) - AxisSize(ViewBounds(), axis));
}

void ScrollRect::SetOffsetOnAxis(int axis, float offset) {
    if (!content() || !std::isfinite(offset)) return;
    JumpContentOnAxis(axis, MinForOffset(axis, offset));
}

void ScrollRect::SetScrollOffset(Vec2 offset) {
    SetOffsetOnAxis(0, offset.x);
    SetOffsetOnAxis(1, offset.y);
}

void ScrollRect::StopMovement() {
    m_velocity = {};
    m_settling[0] = m_settling[1] = false;
}

bool ScrollRect::isMoving() const {
    if (m_settling[0] || m_settling[1] || m_velocity.x != 0 || m_velocity.y != 0) return true;
    // Elastic content out of bounds counts as moving even at zero speed; otherwise Update would
    // return before starting the spring.
    if (m_dragging || m_movement != MovementType::Elastic || !content()) return false;
    const Vec2 c = BoundsCorrection(ContentBounds());
    return (AxisOn(0) && c.x != 0) || (AxisOn(1) && c.y != 0);
}

// Paging takes precedence over the snap cell on the page axis. A result of 0 means no snapping.
float ScrollRect::SnapStep(int axis) const {
    if (m_paging && axis == PageAxis()) return AxisSize(ViewBounds(), axis);
    return AxisOf(m_snapCell, axis);
}

int ScrollRect::pageCount() const {
    const int axis = PageAxis();
    const float step = SnapStep(axis);
    if (!m_paging || step <= 0 || !content()) return 1;
    // Content of 1000 in a view of 400 hides 600, so 1 + ceil(1.5) = 3 pages. The small
    // subtraction keeps rounding noise from adding a page.
    return 1 + static_cast<int>(std::ceil(MaxOffset(axis) / step - 1e-3f));
}

float ScrollRect::PageOffset(int page) const {
    const int axis = PageAxis();
    // The last page may be short: it is wherever the content's end shows.
    return std::min(static_cast<float>(page) * SnapStep(axis), MaxOffset(axis));
}

int ScrollRect::PageAt(float offset, float speed) const {
    const float step = SnapStep(PageAxis());
    if (!m_paging || step <= 0) return 0;
    const int last = pageCount() - 1;
    auto page = [last](float v) { return std::clamp(static_cast<int>(v), 0, last); };
    // The added kRestDistance makes a flick from exactly on a page move on: at offset 400 with
    // step 400, ceil(400.5 / 400) is 2, not 1. The backward case mirrors it.
    if (speed > kFlingSpeed) return page(std::ceil((offset + kRestDistance) / step));
    if (speed < -kFlingSpeed) return page(std::floor((offset - kRestDistance) / step));
    const int below = page(std::floor(offset / step)), above = std::min(below + 1, last);
    // Compares real page offsets, because the last page may be short. With pages at 400 and 600,
    // offset 510 goes to 600, although 510 / 400 rounds to 1. A tie goes to the lower page.
    return std::fabs(PageOffset(above) - offset) < std::fabs(offset - PageOffset(below)) ? above : below;
}

float ScrollRect::SnapTarget(int axis) const {
    const float step = SnapStep(axis);
    // Real targets are never below 0, so -1 can safely mean no snapping to OnEndDrag.
    if (step <= 0) return -1;
    const float offset = OffsetOnAxis(axis), max = MaxOffset(axis);
    // Offsets grow the other way from the content's min edge on x.
    const float speed = axis == 0 ? -m_velocity.x : m_velocity.y;
    if (m_paging && axis == PageAxis()) return PageOffset(PageAt(offset, speed));
    // Where coasting would come to rest: v0 * (integral of r^t) = -v0 / ln r.
    float rest = offset;
    // The logarithm is negative, so this adds travel in the direction of motion: offset 100 at
    // speed 400 and rate 0.135 rests near 300. Rates 0 and 1 are kept out, as ln 0 is infinite and
    // ln 1 would divide by zero.
    if (m_inertia && m_deceleration > 0 && m_deceleration < 1) rest -= speed / std::log(m_deceleration);
    const float cells = std::round(rest / step);
    return std::clamp(cells * step, 0.0f, max);
}

void ScrollRect::SettleAt(int axis, float offset) {
    m_settling[axis] = true;
    // Stored as a min edge because StepAxis works on that, not on offsets.
    m_settleMin[axis] = MinForOffset(axis, offset);
}

void ScrollRect::SetPage(int page) {
    if (page == m_page) return;
    // Stored before the event, so a handler that reads currentPage gets the new page.
    m_page = page;
    onPageChanged.Invoke(page);
}

void ScrollRect::GoToPage(int page, bool animate) {
    if (!content()) return;
    if (!m_paging) {
        Log::Warning("ScrollRect '" + gameObject()->name() + "': GoToPage without paging, ignored");
        return;
    }
    const int count = pageCount();
    if (page < 0 || page >= count) {
        Log::Warning("ScrollRect '" + gameObject()->name() + "': page " + std::to_string(page) + " of " +
                     std::to_string(count) + ", clamped");
        page = std::clamp(page, 0, count - 1);
    }
    const int axis = PageAxis();
    const float offset = PageOffset(page);
    if (animate) {
        // The glide starts from rest, whereas one after a release carries on at the drag's speed.
        Axis(m_velocity, axis) = 0;
        SettleAt(axis, offset);
    } else {
        SetOffsetOnAxis(axis, offset);
    }
    // Reports the destination at once; while the axis settles, LateUpdate leaves the page alone.
    SetPage(page);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    m_dragging = true;
    StopMovement();
    // From the press point: the drag threshold is part of the drag.
    m_pointerStart = ViewLocal(e.pressPosition);
    m_contentStartMin = ContentMin();
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!m_dragging || !content()) return;
    Vec2 d = ViewLocal(e.position) - m_pointerStart;
    if (!m_horizontal) d.x = 0;
    if (!m_vertical) d.y = 0;
    // Start position plus the pointer's whole travel, not this frame's step, so resistance and
    // clamping don't build up over the drag.
    Vec2 desired = m_contentStartMin + d;
    const Rect now = ContentBounds();
    Rect moved = now;
    moved.x = desired.x;
    moved.y = desired.y;
    const Vec2 correction = BoundsCorrection(moved);
    const Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // A pull of 100 past an edge in a view of 400 gives c = -100, and -100 + 48 leaves about
        // 48 showing. Clamped movement applies c in full; for Unrestricted it is 0.
        const float c = AxisOf(correction, axis);
        // Elastic: the edge plus a dampened share of how far past it the finger is.
        Axis(desired, axis) += m_movement == MovementType::Elastic ? c - Rubber(c, AxisSize(view, axis)) : c;
    }
    MoveContent(desired - Vec2{now.x, now.y});
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (!m_dragging) return;
    m_dragging = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        const float target = SnapTarget(axis);
        if (target < 0) continue;
        SettleAt(axis, target);
        // The target already lies on a page, so speed 0 simply looks up which one; the flick was
        // counted in SnapTarget.
        if (m_paging && axis == PageAxis()) SetPage(PageAt(target, 0));
    }
    // Has to follow the loop, since SnapTarget needs the drag's speed to recognise a flick even
    // without inertia.
    if (!m_inertia) m_velocity = {};
    onEndDrag.Invoke(e);
}

float ScrollRect::StepAxis(int axis, float min, float correction, float dt) {
    float& v = Axis(m_velocity, axis);
    // A snap goal takes precedence over the spring, so the two never pull on one axis together.
    const bool springing = !m_settling[axis] && correction != 0 && m_movement == MovementType::Elastic;
    if (m_settling[axis] || springing) {
        const float goal = springing ? min + correction : m_settleMin[axis];
        float out = SmoothDamp(min, goal, v, springing ? m_elasticity : m_snapTime, dt);
        if (std::fabs(out - goal) < kRestDistance) {
            out = goal;
            v = 0;
            m_settling[axis] = false;
        }
        return out;
    }
    if (!m_inertia) {
        v = 0;
        return min;
    }
    // Raising the rate to dt makes the loss of speed independent of frame rate: two half-second
    // steps slow it as much as one full second.
    v *= std::pow(m_deceleration, dt);
    // Exponential decay never reaches 0 by itself; the cut-off lets isMoving turn false.
    if (std::fabs(v) < 1) v = 0;
    return min + v * dt;
}

void ScrollRect::Update() {
    if (m_dragging || !content()) return;
    const float dt = Time::deltaTime();
    if (dt <= 0 || !isMoving()) return;
    Rect r = ContentBounds();
    const Vec2 start{r.x, r.y};
    const Vec2 correction = BoundsCorrection(r);
    Vec2 next = start;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) {
            // Cleared so that a switched-off axis doesn't keep isMoving true.
            Axis(m_velocity, axis) = 0;
            m_settling[axis] = false;
            continue;
        }
        Axis(next, axis) = StepAxis(axis, AxisOf(start, axis), AxisOf(correction, axis), dt);
    }
    if (m_movement == MovementType::Clamped) {
        r.x = next.x;
        r.y = next.y;
        const Vec2 clamp = BoundsCorrection(r);
        // Coasting into an edge stops there.
        if (clamp.x != 0) m_velocity.x = 0;
        if (clamp.y != 0) m_velocity.y = 0;
        next = next + clamp;
    }
    MoveContent(next - start);
}

void ScrollRect::LateUpdate() {
    if (!content()) return;
    // Catches content that was moved or resized by other code since Update.
    if (!m_dragging && m_movement == MovementType::Clamped) MoveContent(BoundsCorrection(ContentBounds()));
    const Vec2 now = ContentMin();
    const float dt = Time::deltaTime();
    // Tracked even without inertia: a flick decides the page.
    if (m_dragging && m_havePrev && dt > 0) {
        const Vec2 v = (now - m_prevMin) * (1.0f / dt);
        // Blends the speed over several frames, so one uneven frame doesn't decide the flick. At
        // 60 frames per second k is about 0.17; the cap at 1 keeps long frames from overshooting
        // the measured speed.
        const float k = std::min(1.0f, dt * 10.0f);
        m_velocity = m_velocity + (v - m_velocity) * k;
    }
    m_prevMin = now;
    m_havePrev = true;
    // Skipped while settling, or a glide across several pages would report each one it passes.
    if (m_paging && !m_dragging && !m_settling[PageAxis()]) SetPage(PageAt(OffsetOnAxis(PageAxis()), 0));
    UpdateBars();
    if (!m_haveNotified) {
        m_notifiedMin = now;
        m_haveNotified = true;
        return;
    }
    // Measured from the last reported position rather than the last frame, so slow drift adds up
    // until it is reported.
    if ((now - m_notifiedMin).Length() > 1e-4f) {
        m_notifiedMin = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::BindBar(int axis, Scrollbar* bar) {
    // Removes the old bar's handler before its token is overwritten; a null bar therefore just
    // unbinds.
    UnbindBar(axis);
    if (!bar) return;
    const int token = bar->onValueChanged.Add(this, [this, axis](float v) { SetNormalizedOnAxis(axis, v); });
    m_bars[axis] = {Ref<Scrollbar>(bar), token};
    UpdateBars();
}

void ScrollRect::UnbindBar(int axis) {
    if (Scrollbar* bar = m_bars[axis].bar.Get()) bar->onValueChanged.Remove(m_bars[axis].token);
    m_bars[axis] = {};
}

void ScrollRect::UpdateBars() {
    if (!content()) return;
    const Rect c = ContentBounds(), v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = m_bars[axis].bar.Get();
        if (!bar) continue;
        const float size = AxisSize(c, axis);
        bar->SetSize(size > 0 ? AxisSize(v, axis) / size : 1.0f);
        // A notifying write would come back through SetNormalizedOnAxis and end the coasting or
        // settling it is meant to show.
        bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    }
}

// Ends a drag without onEndDrag; later drag events are ignored until a new drag begins.
void ScrollRect::OnDisable() {
    m_dragging = false;
    StopMovement();
}

// The bar handlers capture `this`, so they are removed before the object goes.
void ScrollRect::OnDestroy() {
    UnbindBar(0);
    UnbindBar(1);
}

} // namespace engine
