/*
 * Maps sprite names to painters with their native size, border, detail and solid colour. Reads go
 * through Find, which prefers an exact name and then the longest matching prefix; the setters look
 * up a registered key literally. Changes to entries are stored first and then announced through
 * changed, so a listener that looks the name up again sees the new state. Painting runs directly
 * by name, or in two steps: PainterOf takes a copy of the painter, and PaintWith uses it later
 * without the registry's maps.
 */
#include "engine/render/SpriteRegistry.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/SpritePainter.h"

namespace engine {

SpriteRegistry& SpriteRegistry::Get() {
    static SpriteRegistry r;
    return r;
}

// The shapes are registered through *this because calling Get() here would re-enter the static
// while it is still being built.
SpriteRegistry::SpriteRegistry() { SpritePainter::RegisterShapes(*this); }

void SpriteRegistry::Register(const std::string& name, Painter painter, Vec2 nativeSize) {
    // Registering a name again replaces the whole entry, so a border or detail set before is lost
    // and has to be set after this call.
    m_exact[name] = Entry{std::move(painter), nativeSize, {}, {}};
    changed.Invoke(name);
}

void SpriteRegistry::RegisterSolid(const std::string& name, Color color, Vec2 nativeSize) {
    // The colour is stored beside the painter so that SolidOf can answer without painting
    // anything.
    m_exact[name] = Entry{[color](PixelCanvas& c, std::string_view, float) { c.Clear(color); }, nativeSize, {}, color};
    changed.Invoke(name);
}

void SpriteRegistry::RegisterPrefix(const std::string& prefix, Painter painter, Vec2 nativeSize) {
    m_prefix[prefix] = Entry{std::move(painter), nativeSize, {}, {}};
    changed.Invoke(prefix);
}

void SpriteRegistry::RegisterBitmap(const std::string& name, PixelCanvas pixels) {
    if (pixels.empty()) {
        Log::Warning("SpriteRegistry: empty bitmap for '" + name + "' ignored");
        return;
    }
    // The size has to be read before the pixels are moved away on the next line.
    const Vec2 size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
    // Copies of the painter share these pixels and keep them alive, even after the name is
    // unregistered or replaced.
    auto shared = std::make_shared<const PixelCanvas>(std::move(pixels));
    Register(
        name,
        [shared](PixelCanvas& canvas, std::string_view, float) {
            canvas.DrawScaled(*shared, 0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
        },
        size);
}

void SpriteRegistry::Unregister(const std::string& name) {
    // A name may be both an exact entry and a prefix; both are removed, with a single
    // notification.
    if (m_exact.erase(name) + m_prefix.erase(name) > 0) changed.Invoke(name);
}

// Matches whole keys only, unlike Find. With the prefix "card_" registered, setting a border for
// "card_" works, while "card_7" counts as unknown, so one name cannot change the entry its whole
// family shares.
SpriteRegistry::Entry* SpriteRegistry::FindMutable(std::string_view name) {
    if (auto it = m_exact.find(name); it != m_exact.end()) return &it->second;
    if (auto it = m_prefix.find(name); it != m_prefix.end()) return &it->second;
    return nullptr;
}

void SpriteRegistry::SetBorder(const std::string& name, Border border) {
    Entry* e = FindMutable(name);
    if (!e) {
        Log::Warning("SpriteRegistry: border for unknown sprite '" + name + "' ignored");
        return;
    }
    e->border = border;
    changed.Invoke(name);
}

void SpriteRegistry::SetDetail(const std::string& name, float fraction) {
    Entry* e = FindMutable(name);
    if (!e) {
        Log::Warning("SpriteRegistry: detail for unknown sprite '" + name + "' ignored");
        return;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. 0.5
    // is kept; 0 and 1.5 become 1.
    if (!(fraction > 0 && fraction <= 1)) {
        Log::Warning("SpriteRegistry: detail " + std::to_string(fraction) + " for '" + name +
                     "' is not in (0, 1]; painted at full size");
        fraction = 1;
    }
    e->detail = fraction;
    changed.Invoke(name);
}

float SpriteRegistry::DetailOf(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->detail : 1.0f;
}

SpriteRegistry::Border SpriteRegistry::BorderOf(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->border : Border{};
}

std::optional<Color> SpriteRegistry::SolidOf(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->solid : std::nullopt;
}

// Given prefixes "card_" and "card_back_", the name "card_back_2" matches both and gets the
// second, 10 characters against 5. The pointer must not be kept across Unregister or Reset, which
// destroy entries.
const SpriteRegistry::Entry* SpriteRegistry::Find(std::string_view name) const {
    if (auto it = m_exact.find(name); it != m_exact.end()) return &it->second;
    const Entry* best = nullptr;
    size_t bestLen = 0;
    // The >= lets a prefix of length zero match as the fallback for all other names, since bestLen
    // also starts at zero.
    for (const auto& [prefix, entry] : m_prefix)
        if (name.starts_with(prefix) && prefix.size() >= bestLen) {
            best = &entry;
            bestLen = prefix.size();
        }
    return best;
}

bool SpriteRegistry::Has(std::string_view name) const { return Find(name) != nullptr; }

Vec2 SpriteRegistry::NativeSize(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->nativeSize : Vec2{};
}

bool SpriteRegistry::Paint(std::string_view name, PixelCanvas& canvas, float pixelsPerUnit) const {
    // Relaxed order is enough for a bare counter: no other data is published through it.
    s_paints.fetch_add(1, std::memory_order_relaxed);
    if (const Entry* e = Find(name)) {
        // The painter receives the full name asked for, not the prefix, so one painter can draw a
        // family of variants.
        e->painter(canvas, name, pixelsPerUnit);
        return true;
    }
    WarnUnknown(name);
    SpritePainter::Placeholder(canvas, pixelsPerUnit);
    return false;
}

// Returns a copy, so replacing the entry later does not affect a paint already prepared. Unknown
// names are warned about here and get the placeholder painter, which leaves PaintWith nothing to
// look up.
SpriteRegistry::Painter SpriteRegistry::PainterOf(std::string_view name) const {
    if (const Entry* e = Find(name)) return e->painter;
    WarnUnknown(name);
    return [](PixelCanvas& canvas, std::string_view, float ppu) { SpritePainter::Placeholder(canvas, ppu); };
}

void SpriteRegistry::PaintWith(const Painter& painter, std::string_view name, PixelCanvas& canvas, float ppu) {
    s_paints.fetch_add(1, std::memory_order_relaxed);
    painter(canvas, name, ppu);
}

// Reports each missing name once, since sprites may be painted repeatedly. It writes to m_warned,
// so the const methods that call it are not pure reads.
void SpriteRegistry::WarnUnknown(std::string_view name) const {
    if (m_warned.find(name) != m_warned.end()) return;
    m_warned.emplace(name);
    Log::Warning("SpriteRegistry: no sprite named '" + std::string(name) + "', drawn as a placeholder");
}

void SpriteRegistry::Reset() {
    m_exact.clear();
    m_prefix.clear();
    // Forgetting the warnings means a name still missing after the reset is reported again.
    m_warned.clear();
    SpritePainter::RegisterShapes(*this);
    changed.Invoke(std::string());
}

} // namespace engine
