#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// The parts of the level view a board component works with but does not hold (the score
// keeper, the coin bonus bar): found under the view its board object sits in, so none is
// held past the view.
class LevelViewParts {
public:
    template <class T>
    static T* Find(const engine::Component& boardPart) {
        engine::Transform* view = boardPart.transform().parent();
        return view ? view->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
};
