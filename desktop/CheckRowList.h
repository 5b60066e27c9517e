#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// The check scene's long list: a panel whose title names the page in view,
// over a paging, elastic scroll view of 1,000 recycled rows with a scroll
// bar beside it.
class CheckRowList {
public:
    static constexpr int kRows = 1000;
    // The panel, pinned to `anchor` of `parent` as UiBuilder::Pinned places boxes.
    static engine::GameObject* Build(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 offset,
                                     engine::Vec2 size);
};
