#pragma once
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Scrolls a content object inside a viewport (the scroll view's own object
// unless set) by dragging, with optional inertia.
//
// Normalised position per axis, as the templates read it: horizontal 0 shows
// the content's left edge, 1 its right edge; vertical 0 the bottom, 1 the top.
// With Clamped movement the content never leaves the viewport; content
// smaller than the viewport rests at the side its pivot names (top for a
// pivot y of 1). onValueChanged fires once per frame in which the content
// moved, whoever moved it.
class ScrollRect : public UIBehaviour, public IPointerHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Action<Vec2> onValueChanged;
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
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    // Share of the speed left after one second of coasting.
    float decelerationRate() const { return m_deceleration; }
    void SetDecelerationRate(float r);

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

    Vec2 velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }
    bool isDragging() const { return m_dragging; }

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

private:
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float v);
    // Moves the content by `delta` in viewport space.
    void MoveContent(Vec2 delta);
    // The smallest move that puts the content back in its allowed place.
    Vec2 ClampOffset(Rect content) const;
    Vec2 ViewLocal(Vec2 canvasPoint) const;
    Vec2 ContentMin() const;

    Ref<GameObject> m_content;
    Ref<GameObject> m_viewport;
    bool m_horizontal = true, m_vertical = true;
    MovementType m_movement = MovementType::Clamped;
    bool m_inertia = true;
    float m_deceleration = 0.135f;
    bool m_dragging = false;
    Vec2 m_pointerStart, m_contentStartMin;
    Vec2 m_velocity, m_prevMin;
    bool m_havePrev = false;
    Vec2 m_notifiedMin;
    bool m_haveNotified = false;
};

} // namespace engine
