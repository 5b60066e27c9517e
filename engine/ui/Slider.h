#pragma once
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

// A value between minValue and maxValue, shown by a fill image's fill amount
// and an optional handle moved along the slider's width (left is min).
// Pressing or dragging sets the value from the pointer.
class Slider : public Selectable {
public:
    Action<float> onValueChanged;

    float value() const { return m_value; }
    // Clamped to the range (rounded with wholeNumbers); notifies on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    // A reversed range is put in order.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);

    void SetFillImage(Image* image);
    Image* fillImage() const { return m_fill.Get(); }
    void SetHandle(GameObject* handle);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void Apply(float v, bool notify);
    float Clamp(float v) const;
    void SetFromPointer(Vec2 canvasPoint);
    void UpdateVisuals();
    float m_value = 0, m_min = 0, m_max = 1;
    bool m_wholeNumbers = false;
    Ref<Image> m_fill;
    Ref<GameObject> m_handle;
};

} // namespace engine
