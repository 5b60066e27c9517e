#pragma once
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Component;
class GameObject;
class InputField;

// Keys the text entry understands besides typed text.
enum class TextEditKey { Backspace, Enter, Escape };

// Turns engine::Input's pointer into presses, clicks and drags on the
// top-most raycast target under it, in draw order (UIDrawList), before the
// components' Update. A tap on a target without handlers stops there, so a
// full-screen mask blocks everything below it.
//
// Installed by the first Canvas or Graphic that wakes up.
class UIEventSystem final : public IFrameSystem {
public:
    static UIEventSystem& Get();
    static void Install();

    int Order() const override { return -100; }
    void PreUpdate(float dt) override;
    void Reset() override;

    // A raycast target is under the pointer (a tap there belongs to the UI).
    static bool IsPointerOverUI();
    // The object of the top-most raycast target at a canvas point, or null.
    GameObject* RaycastObject(Vec2 canvasPoint);

    // Movement (canvas units) before a held press turns into a drag.
    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float units) { m_dragThreshold = units > 0 ? units : 0; }

    // Keyboard text for the focused input field, fed by the runner.
    void FeedText(std::string_view utf8);
    void FeedKey(TextEditKey key);
    InputField* focused() const;
    // Ends the old field's edit (onEndEdit) and focuses the new one.
    void SetFocus(InputField* field);
    // The runner shows an on-screen keyboard / starts text input while true.
    bool WantsTextInput() const { return focused() != nullptr; }

    // The press in progress, if any.
    bool isPressing() const { return m_press.active; }
    bool isDragging() const { return m_press.active && m_press.dragging; }

private:
    UIEventSystem() = default;
    struct PressState {
        bool active = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Ref<GameObject> target;
        Ref<Component> pressHandler;
        Ref<Component> dragHandler;
        Vec2 pressPosition, lastPosition;
    };
    void Press(Vec2 p);
    void Move(Vec2 p);
    void Release(Vec2 p);
    PointerEventData EventAt(Vec2 p) const { return EventOf(m_press, p); }
    static PointerEventData EventOf(const PressState& press, Vec2 p);
    GameObject* Raycast(Vec2 p);

    UIDrawList m_list;
    PressState m_press;
    Ref<Component> m_focus;
    float m_dragThreshold = 10.0f;
    int64_t m_overFrame = -1;
    Vec2 m_overPosition;
    bool m_over = false;
};

} // namespace engine
