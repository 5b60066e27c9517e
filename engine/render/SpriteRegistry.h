#pragma once
#include <functional>
#include <map>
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
// Naming scheme (built in, see SpritePainter):
//   white, mask, circle, rounded             plain shapes, tinted by the Image colour
//                                            ("mask" is black: colour alpha 0.7 dims)
//   panel, panel_plain, panel_inset          rounded panels (with/without title bar)
//   button_primary|green, button_secondary|blue, button_warning|red, button_disabled|grey
//   bar_back, bar_fill, bar_fill_gold        progress bars
//   card_<suit>_<rank>                       suit h d s c, rank 1..13 (1 ace, 11 jack,
//                                            12 queen, 13 king): "card_h_12"
//   card_joker, card_back
//   icon_coin, icon_gem, icon_gem_blue, icon_cash, icon_heart, icon_star, icon_star_off,
//   icon_lock, icon_gear, icon_clock, icon_close, icon_plus, icon_check
//   bg_sky, bg_felt                          full-screen backgrounds
// The game adds its own names (exact, or every name with a prefix) and
// bitmaps (downloaded advert images) the same way.
class SpriteRegistry {
public:
    // Draws `name` into `canvas` (already sized); `pixelsPerUnit` converts
    // canvas units (radii, outline widths) to the canvas's pixels.
    using Painter = std::function<void(PixelCanvas& canvas, std::string_view name, float pixelsPerUnit)>;

    static SpriteRegistry& Get();

    // `nativeSize` (canvas units) gives the aspect kept by preserveAspect.
    void Register(const std::string& name, Painter painter, Vec2 nativeSize);
    // For every name starting with `prefix` that has no exact entry; the
    // longest matching prefix wins.
    void RegisterPrefix(const std::string& prefix, Painter painter, Vec2 nativeSize);
    // A fixed image, scaled to the size it is shown at.
    void RegisterBitmap(const std::string& name, PixelCanvas pixels);
    void Unregister(const std::string& name);

    bool Has(std::string_view name) const;
    Vec2 NativeSize(std::string_view name) const;
    // Paints `name`; an unknown name is logged once and painted as a plain
    // grey placeholder. False when the name is unknown.
    bool Paint(std::string_view name, PixelCanvas& canvas, float pixelsPerUnit) const;

    // A name's drawing changed (re-registered, bitmap replaced): cached
    // textures of every name starting with it must go ("" is all).
    Action<const std::string&> changed;

    // Only the built-in sprites.
    void Reset();

private:
    SpriteRegistry();
    struct Entry {
        Painter painter;
        Vec2 nativeSize;
    };
    const Entry* Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> m_exact;
    std::map<std::string, Entry, std::less<>> m_prefix;
    mutable std::set<std::string, std::less<>> m_warned;
};

} // namespace engine
