#pragma once
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;
class Scrollbar;

// Scrolls a content object inside a viewport (the scroll view's own object
// unless set) by dragging, with optional inertia.
//
// Normalised position per axis, as the templates read it: horizontal 0 shows
// the content's left edge, 1 its right edge; vertical 0 the bottom, 1 the top.
// The scroll offset counts the other way round, from where reading starts:
// horizontal from the left edge, vertical from the top, 0 up to
// maxScrollOffset().
//
// Movement: Clamped content never leaves the viewport; Elastic content can be
// pulled past an edge against a growing resistance and springs back when let
// go; Unrestricted content goes wherever it is dragged. Content smaller than
// the viewport rests at the side its pivot names (top for a pivot y of 1).
//
// Snapping: after a release the content settles on a whole cell
// (SetSnapCell) or a whole page (SetPaging: one page is one viewport). A
// quick flick moves one page on from the page the drag began on.
// onPageChanged reports the page the view is at or heading to.
//
// onValueChanged fires once per frame in which the content moved, whoever
// moved it.
class ScrollRect : public UIBehaviour, public IPointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Action<Vec2> onValueChanged;
    Action<int> onPageChanged;
    Action<const PointerEventData&> onBeginDrag;
    Action<const PointerEventData&> onDrag;
    Action<const PointerEventData&> onEndDrag;

    GameObject* content() const { return m_content.Get(); }
    void SetContent(GameObject* content);
    GameObject* viewport() const;
    void SetViewport(GameObject* viewport);

    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movement; }
    void SetMovementType(MovementType m) { m_movement = m; }
    // Seconds an elastic overscroll takes to spring (most of the way) back.
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds);
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    // Share of the speed left after one second of coasting.
    float decelerationRate() const { return m_deceleration; }
    void SetDecelerationRate(float r);

    // Cell size per axis to settle on after a release; 0 leaves that axis free.
    Vec2 snapCell() const { return m_snapCell; }
    void SetSnapCell(Vec2 cell);
    bool paging() const { return m_paging; }
    void SetPaging(bool on) { m_paging = on; }
    // Seconds a snap takes to settle (most of the way).
    void SetSnapTime(float seconds);

    // Pages along the scrolling axis (vertical when both scroll); 1 without paging.
    int pageCount() const;
    int currentPage() const { return m_page; }
    // Moves to the page (clamped into range), gliding there or at once.
    void GoToPage(int page, bool animate = true);

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

    Vec2 scrollOffset() const { return {OffsetOnAxis(0), OffsetOnAxis(1)}; }
    Vec2 maxScrollOffset() const { return {MaxOffset(0), MaxOffset(1)}; }
    // Moves there at once, stopping any coasting or settling.
    void SetScrollOffset(Vec2 offset);

    Vec2 velocity() const { return m_velocity; }
    void StopMovement();
    bool isDragging() const { return m_dragging; }
    // Coasting, springing back or settling on a snap target.
    bool isMoving() const;

    // Bars follow the view and scroll it when dragged.
    void SetHorizontalScrollbar(Scrollbar* bar) { BindBar(0, bar); }
    void SetVerticalScrollbar(Scrollbar* bar) { BindBar(1, bar); }

    // The content's and the viewport's rects in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct BarLink {
        Ref<Scrollbar> bar;
        int token = 0;
    };

    bool AxisOn(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    int PageAxis() const { return m_vertical || !m_horizontal ? 1 : 0; }
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float v);
    float OffsetOnAxis(int axis) const;
    // The content's min edge on the axis that puts it at this offset.
    float MinForOffset(int axis, float offset) const;
    float MaxOffset(int axis) const;
    void SetOffsetOnAxis(int axis, float offset);
    // Puts the content's near edge on `axis` at `contentMin` at once, ending any glide there.
    void JumpContentOnAxis(int axis, float contentMin);
    // Where the content settles after a release, as an offset; negative when
    // the axis does not snap.
    float SnapTarget(int axis) const;
    float SnapStep(int axis) const;
    // The page to settle on from an offset: the nearest, or with a flick
    // (`speed` in offset units per second) the next one in its direction.
    int PageAt(float offset, float speed) const;
    float PageOffset(int page) const;
    void SettleAt(int axis, float offset);
    void SetPage(int page);
    // Moves the content by `delta` in viewport space.
    void MoveContent(Vec2 delta);
    // The smallest move that puts the content back in its allowed place;
    // nothing for Unrestricted movement.
    Vec2 BoundsCorrection(Rect content) const;
    // Moves one axis a frame on: settling, springing back or coasting.
    float StepAxis(int axis, float min, float correction, float dt);
    Vec2 ViewLocal(Vec2 canvasPoint) const;
    Vec2 ContentMin() const;
    void BindBar(int axis, Scrollbar* bar);
    void UnbindBar(int axis);
    void UpdateBars();

    Ref<GameObject> m_content;
    Ref<GameObject> m_viewport;
    bool m_horizontal = true, m_vertical = true;
    MovementType m_movement = MovementType::Clamped;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_deceleration = 0.135f;
    Vec2 m_snapCell;
    bool m_paging = false;
    float m_snapTime = 0.15f;
    bool m_settling[2] = {false, false};
    float m_settleMin[2] = {0, 0}; // the content's min edge when settled
    int m_page = 0;
    bool m_dragging = false;
    Vec2 m_pointerStart, m_contentStartMin;
    Vec2 m_velocity, m_prevMin;
    bool m_havePrev = false;
    Vec2 m_notifiedMin;
    bool m_haveNotified = false;
    BarLink m_bars[2];
};

} // namespace engine
