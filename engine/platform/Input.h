#pragma once
#include "engine/core/Math.h"

namespace engine {

// The pointer (mouse or first touch) and the back key, as the frame sees them.
//
// Coordinates are reference-canvas units: the canvas is 720 x 1280 with its
// origin at the centre, x to the right and y UP (the top edge is y = +640,
// the bottom edge y = -640). The window's pixels map onto the canvas scaled
// to fit and centred (letterboxed), see WindowToCanvas.
//
// The desktop runner (or a test) feeds events before Engine::Tick; the
// "this frame" flags stay set for that whole frame and are cleared at its
// EndFrame by the input frame system, which the first Feed call installs.
class Input {
public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;
    static constexpr Vec2 CanvasSize() { return {kCanvasWidth, kCanvasHeight}; }

    // Feeding, in canvas units.
    static void FeedPointerDown(Vec2 canvas);
    static void FeedPointerDown(float x, float y) { FeedPointerDown(Vec2{x, y}); }
    static void FeedPointerMove(Vec2 canvas);
    static void FeedPointerMove(float x, float y) { FeedPointerMove(Vec2{x, y}); }
    static void FeedPointerUp(Vec2 canvas);
    static void FeedPointerUp(float x, float y) { FeedPointerUp(Vec2{x, y}); }
    static void FeedBackKey();

    // Reading.
    static bool PointerHeld();
    static bool PointerDownThisFrame();
    static bool PointerUpThisFrame();
    static Vec2 PointerPosition();
    static bool BackKeyThisFrame();

    // The window in pixels (x right, y down from the top-left corner).
    static void SetWindowSize(int widthPx, int heightPx);
    static Vec2 WindowSize();
    // Pixels per canvas unit of the letterboxed canvas.
    static float CanvasScale();
    static Vec2 WindowToCanvas(Vec2 pixel);
    static Vec2 CanvasToWindow(Vec2 canvas);

    // Adds the frame system that clears the per-frame flags (idempotent).
    static void Install();
    // Clears the per-frame flags; called at the end of every frame.
    static void EndFrame();
    // No pointer and no flags; the window size stays.
    static void Reset();
};

} // namespace engine
