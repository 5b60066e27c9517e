#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

// Sprites by name, each drawn by a painter into a canvas of the size it is
// shown at (so corners and outlines stay crisp at any size).
//
// The engine paints only the plain shapes ("white", "mask", "circle",
// "rounded", tinted by the Image colour). Everything else is the game's
// look, registered at start: exact names, every name with a prefix, and
// bitmaps (downloaded advert images).
class SpriteRegistry {
public:
    // The parts of a sprite that a sliced image keeps at their own size, in
    // canvas units of the native size.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    };

    // Draws `name` into `canvas` (already sized); `pixelsPerUnit` converts
    // canvas units (radii, outline widths) to the canvas's pixels.
    using Painter = std::function<void(PixelCanvas& canvas, std::string_view name, float pixelsPerUnit)>;

    static SpriteRegistry& Get();

    // `nativeSize` (canvas units) gives the aspect kept by preserveAspect.
    void Register(const std::string& name, Painter painter, Vec2 nativeSize);
    // One flat colour at any size: drawn as a plain fill of the Image's rect
    // in that colour, with no texture to paint, upload or blend from.
    void RegisterSolid(const std::string& name, Color color, Vec2 nativeSize);
    // For every name starting with `prefix` that has no exact entry; the
    // longest matching prefix wins.
    void RegisterPrefix(const std::string& prefix, Painter painter, Vec2 nativeSize);
    // A fixed image, scaled to the size it is shown at.
    void RegisterBitmap(const std::string& name, PixelCanvas pixels);
    void Unregister(const std::string& name);

    // Borders for a registered name (or prefix); an unknown name is logged.
    void SetBorder(const std::string& name, Border border);
    // Paints a sprite smooth enough to be stretched (a gradient, soft shapes)
    // at `fraction` (0..1] of the size it is shown at: a full-screen sprite
    // otherwise takes megabytes of canvas and texture for detail it lacks.
    // Sliced sprites keep their native size. An unknown name is logged.
    void SetDetail(const std::string& name, float fraction);

    bool Has(std::string_view name) const;
    Vec2 NativeSize(std::string_view name) const;
    Border BorderOf(std::string_view name) const;
    // What SetDetail gave the name; 1 for any other.
    float DetailOf(std::string_view name) const;
    // The colour of a sprite registered with RegisterSolid; empty for any other.
    std::optional<Color> SolidOf(std::string_view name) const;
    // Paints `name`; an unknown name is logged once and painted as a plain
    // grey placeholder. False when the name is unknown.
    bool Paint(std::string_view name, PixelCanvas& canvas, float pixelsPerUnit) const;
    // A copy of what paints `name` (the placeholder, logged once, for an
    // unknown name), for another thread: painting with it needs the registry
    // no more.
    Painter PainterOf(std::string_view name) const;
    // Paints with a painter from PainterOf, on any thread (counted in paints()).
    static void PaintWith(const Painter& painter, std::string_view name, PixelCanvas& canvas, float pixelsPerUnit);

    // A name's drawing changed (re-registered, bitmap replaced): cached
    // textures of every name starting with it must go ("" is all).
    Action<const std::string&> changed;

    // Only the engine's plain shapes.
    void Reset();

    // Sprites painted so far, on any thread (benchmarks and tests count repaints).
    static uint64_t paints() { return s_paints.load(std::memory_order_relaxed); }

private:
    SpriteRegistry();
    struct Entry {
        Painter painter;
        Vec2 nativeSize;
        Border border;
        std::optional<Color> solid;
        float detail = 1;
    };
    Entry* FindMutable(std::string_view name);
    const Entry* Find(std::string_view name) const;
    void WarnUnknown(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> m_exact;
    std::map<std::string, Entry, std::less<>> m_prefix;
    mutable std::set<std::string, std::less<>> m_warned;
    static inline std::atomic<uint64_t> s_paints{0};
};

} // namespace engine
