/*
 * Keeps one shared record of the pointer, the back key and the window size. The Feed calls write
 * to it and make sure the frame system is installed, the readers return its fields, and EndFrame
 * clears the one-frame flags while the held state and position carry over. The window size also
 * sets the scale for converting between pixels and canvas units.
 */
#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/platform/InputFrameSystem.h"

namespace engine {
namespace {

struct InputState {
    bool held = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool backThisFrame = false;
    Vec2 position;
    // Starts at the canvas size, so the scale is 1 until a window size is set.
    Vec2 window = Input::CanvasSize();
};

InputState& State() {
    static InputState state;
    return state;
}

} // namespace

void Input::FeedPointerDown(Vec2 canvas) {
    Install();
    InputState& s = State();
    s.held = true;
    s.downThisFrame = true;
    s.position = canvas;
}

void Input::FeedPointerMove(Vec2 canvas) {
    Install();
    State().position = canvas;
}

void Input::FeedPointerUp(Vec2 canvas) {
    Install();
    InputState& s = State();
    // A release without a press (focus came back mid-drag) is not a tap.
    if (s.held) s.upThisFrame = true;
    // Leaves downThisFrame alone, so a press and release fed within one frame show both flags with
    // held already false.
    s.held = false;
    s.position = canvas;
}

void Input::FeedBackKey() {
    Install();
    State().backThisFrame = true;
}

bool Input::PointerHeld() { return State().held; }
bool Input::PointerDownThisFrame() { return State().downThisFrame; }
bool Input::PointerUpThisFrame() { return State().upThisFrame; }
Vec2 Input::PointerPosition() { return State().position; }
bool Input::BackKeyThisFrame() { return State().backThisFrame; }

void Input::SetWindowSize(int widthPx, int heightPx) {
    // At least one pixel each way, because WindowToCanvas divides by the scale.
    State().window = {static_cast<float>(std::max(widthPx, 1)), static_cast<float>(std::max(heightPx, 1))};
}

Vec2 Input::WindowSize() { return State().window; }

float Input::CanvasScale() {
    const Vec2 w = State().window;
    // The tighter side decides, so the whole canvas fits: a 1440 x 1280 window gives min(2, 1) = 1
    // and leaves bars at the sides.
    return std::min(w.x / kCanvasWidth, w.y / kCanvasHeight);
}

Vec2 Input::WindowToCanvas(Vec2 pixel) {
    const Vec2 w = State().window;
    const float scale = CanvasScale();
    // The y difference is reversed because pixels run down and the canvas runs up: in a 720 x 1280
    // window, pixel (0, 0) becomes (-360, 640).
    return {(pixel.x - w.x * 0.5f) / scale, (w.y * 0.5f - pixel.y) / scale};
}

Vec2 Input::CanvasToWindow(Vec2 canvas) {
    const Vec2 w = State().window;
    const float scale = CanvasScale();
    return {w.x * 0.5f + canvas.x * scale, w.y * 0.5f - canvas.y * scale};
}

void Input::Install() { Engine::Get().AddSystem(&InputFrameSystem::Instance()); }

void Input::EndFrame() {
    InputState& s = State();
    s.downThisFrame = false;
    s.upThisFrame = false;
    s.backThisFrame = false;
}

void Input::Reset() {
    InputState& s = State();
    const Vec2 window = s.window;
    s = InputState{};
    s.window = window;
}

} // namespace engine
