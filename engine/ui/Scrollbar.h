#pragma once
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

// A track with a handle whose length shows how much of the content is in
// view (size, 0 to 1) and whose place shows where (value, 0 to 1). Dragging
// the handle moves it; pressing the track beside it jumps the handle's
// centre there. A scroll view drives one through SetVerticalScrollbar or
// SetHorizontalScrollbar.
class Scrollbar : public Selectable {
public:
    // Where value 0 puts the handle: at the start of the named direction.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Action<float> onValueChanged;

    float value() const { return m_value; }
    void SetValue(float v) { Apply(v, true); }
    void SetValueWithoutNotify(float v) { Apply(v, false); }
    float size() const { return m_size; }
    void SetSize(float s);
    // The handle never gets shorter than this (units), so a long list's bar can still be grabbed.
    void SetMinHandleLength(float units);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);

    // The handle is a child the bar places and sizes along its track.
    void SetHandle(GameObject* handle);
    GameObject* handle() const { return m_handle.Get(); }

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    int AxisIndex() const;
    bool Reversed() const;
    // The pointer's place along the track, 0 at its start, in local units.
    float Along(Vec2 canvasPoint) const;
    float TrackLength() const;
    float HandleLength() const;
    // The handle centre's distance from the track start for a value.
    float CentreFor(float value) const;
    void SetFromCentre(float centre);
    void Apply(float v, bool notify);
    void UpdateVisuals();

    float m_value = 0, m_size = 0.2f, m_minHandle = 40;
    Direction m_direction = Direction::BottomToTop;
    Ref<GameObject> m_handle;
    float m_grab = 0; // pointer minus handle centre, along the track
};

} // namespace engine
