#pragma once
#include "engine/core/Action.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Pointer events as delegate lists, for objects that react to taps or drags
// without being a control. It takes presses only when a press list has
// handlers, and drags only when a drag list has, so an empty trigger never
// steals a drag from a scroll view around it.
class EventTrigger : public UIBehaviour, public IPointerHandler {
public:
    Action<const PointerEventData&> onPointerDown;
    Action<const PointerEventData&> onPointerUp;
    Action<const PointerEventData&> onPointerClick;
    Action<const PointerEventData&> onBeginDrag;
    Action<const PointerEventData&> onDrag;
    Action<const PointerEventData&> onEndDrag;

    bool HandlesPress() const override {
        return !onPointerDown.Empty() || !onPointerUp.Empty() || !onPointerClick.Empty();
    }
    bool HandlesDrag() const override { return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty(); }

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
};

} // namespace engine
