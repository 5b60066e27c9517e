#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that take pointer events. A press goes to the
// first component, from the hit graphic's object up through its parents, that
// takes presses; a drag to the first that takes drags. Once a drag starts on
// a different handler (a scroll view around a button), the press is
// cancelled and no click follows.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    // The press ended: released, or cancelled by a drag elsewhere.
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the same handler it was pressed on, without a drag taking over.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

} // namespace engine
