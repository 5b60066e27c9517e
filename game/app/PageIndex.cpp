/*
 * Keeps the dots and the scroll view in step both ways: a page change refreshes the dots, and a
 * pointer release over the strip moves the scroll view. Dots and pages are matched by position, so
 * toggles must be listed in page order.
 */
#include "game/app/PageIndex.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Toggle.h"
#include "game/app/ScrollPage.h"

void PageIndex::Start() {
    if (ScrollPage* scroll = scrollPage.Get()) scroll->indexChangedAction.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void PageIndex::RefreshContent() {
    const ScrollPage* scroll = scrollPage.Get();
    if (!scroll) return;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].Get()) t->SetIsOn(static_cast<int>(i) == scroll->Index());
}

void PageIndex::Update() {
    if (!engine::Input::PointerUpThisFrame()) return;
    // Brought into local space, so the strip's bounds follow this object's position and scale. The
    // edges are outside: x = 63 misses.
    const engine::Vec2 local = transform().InverseTransformPoint(engine::Input::PointerPosition());
    if (std::fabs(local.x) < kHalfWidth && std::fabs(local.y) < kHalfHeight) UserTapedToggle();
}

void PageIndex::UserTapedToggle() {
    ScrollPage* scroll = scrollPage.Get();
    if (!scroll) return;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].Get(); t && t->isOn()) scroll->MoveToPage(static_cast<int>(i));
}
