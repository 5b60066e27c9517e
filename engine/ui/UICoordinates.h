#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"

namespace engine {

// The one coordinate convention of the whole UI, input and drawing:
//
//   reference canvas 720 x 1280 (portrait), origin at its centre,
//   x to the right, y UP: the top edge is y = +640, the bottom edge y = -640.
//
// Transform positions, rect sizes and pointer positions are all in these
// units. A rect's local extent is [-pivot * size, (1 - pivot) * size].
// engine::Input already reports the pointer in these units, and
// Input::WindowToCanvas / CanvasToWindow are the only conversion between
// window pixels (y down from the top-left corner) and canvas units; the
// renderer letterboxes the same way, so a tap lands where it was drawn.
struct UICoordinates {
    static constexpr float kWidth = Input::kCanvasWidth;
    static constexpr float kHeight = Input::kCanvasHeight;
    static constexpr Vec2 Size() { return {kWidth, kHeight}; }
    // The whole canvas as a rect (lower-left corner and size).
    static constexpr Rect Bounds() { return {-kWidth * 0.5f, -kHeight * 0.5f, kWidth, kHeight}; }
    // Touch targets smaller than this are hard to hit on a phone.
    static constexpr float kMinTouchTarget = 88.0f;
    static constexpr float kSafeMargin = 24.0f;
};
static_assert(Transform::kRootSize == UICoordinates::Size(), "anchored roots lay out against the reference canvas");

} // namespace engine
