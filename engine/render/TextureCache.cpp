#include "engine/render/TextureCache.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

SDL_Texture* TextureCache::Upload(const PixelCanvas& c) {
    if (c.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, c.width(), c.height());
    if (!t) {
        Log::Error(std::string("TextureCache: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, c.data(), c.pitch());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void TextureCache::Free(Entry& e) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
    e.fill = e.outline = nullptr;
    m_bytes -= std::min(m_bytes, e.bytes);
}

TextureCache::Entry* TextureCache::Find(const std::string& key, int64_t frame) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

TextureCache::Entry* TextureCache::Insert(const std::string& key, const PixelCanvas& fill, const PixelCanvas* outline,
                                          int64_t frame) {
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        Free(it->second);
        m_entries.erase(it);
    }
    Entry e;
    e.fill = Upload(fill);
    e.outline = outline && !outline->empty() ? Upload(*outline) : nullptr;
    e.width = fill.width();
    e.height = fill.height();
    e.lastUsed = frame;
    e.bytes = static_cast<size_t>(fill.width()) * fill.height() * 4 * (e.outline ? 2 : 1);
    m_bytes += e.bytes;
    return &m_entries.emplace(key, std::move(e)).first->second;
}

void TextureCache::DropPrefix(std::string_view prefix) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (std::string_view(it->first).starts_with(prefix)) {
            Free(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Trim(int64_t frame) {
    // Checked a few times a second; a steady frame does no work here.
    if (frame - m_lastTrim < 30 && m_bytes <= m_budget) return;
    m_lastTrim = frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (frame - it->second.lastUsed > kMaxAge) {
            Free(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    if (m_bytes <= m_budget) return;
    std::vector<std::pair<int64_t, std::string>> byAge;
    for (const auto& [key, e] : m_entries)
        if (e.lastUsed < frame) byAge.emplace_back(e.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (m_bytes <= m_budget * 3 / 4) break;
        auto it = m_entries.find(key);
        Free(it->second);
        m_entries.erase(it);
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : m_entries) Free(e);
    m_entries.clear();
    m_bytes = 0;
}

} // namespace engine
