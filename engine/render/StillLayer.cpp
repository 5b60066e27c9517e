/*
 * Finds how many leading batches match the previous frame and keeps their picture, as a render
 * target texture or as a copy of the screen's pixels. A frame calls Next for a plan, then draws
 * the batches below upTo between Begin and End, or between Restore and Keep. The two paths share
 * m_w and m_h, and each frees the other's storage when it takes over.
 */
#include "engine/render/StillLayer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

StillLayer::~StillLayer() { Release(); }

StillLayer::Plan StillLayer::Next(const std::vector<uint64_t>& prefix) {
    const int n = static_cast<int>(prefix.size());
    int same = 0;
    const int common = std::min(n, static_cast<int>(m_last.size()));
    while (same < common && prefix[static_cast<size_t>(same)] == m_last[static_cast<size_t>(same)]) ++same;
    m_last = prefix;

    Plan plan;
    // With [a, b, c] last frame and [a, b, x] now, same is 2 and a fresh layer takes batches 0 and
    // 1. If [a, b, y] follows, index 1 still matches, so from and upTo are both 2 and nothing is
    // added.
    const bool stands = m_count > 0 && m_count <= n && prefix[static_cast<size_t>(m_count - 1)] == m_signature;
    if (stands) {
        plan.from = m_count;
        plan.upTo = std::max(m_count, same);
    } else {
        plan.fresh = true;
        plan.upTo = same;
    }
    m_count = plan.upTo;
    m_signature = m_count > 0 ? prefix[static_cast<size_t>(m_count - 1)] : 0;
    return plan;
}

void StillLayer::Drop() {
    m_last.clear();
    m_count = 0;
    m_signature = 0;
}

void StillLayer::Release() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
    m_pixels = {};
    m_w = m_h = 0;
}

void StillLayer::Restore(Plan& plan, int w, int h, uint8_t* screen, int pitch) {
    const size_t row = static_cast<size_t>(w) * 4;
    if (m_texture || m_w != w || m_h != h || m_pixels.size() != row * static_cast<size_t>(h)) {
        Release();
        m_pixels.resize(row * static_cast<size_t>(h));
        m_w = w;
        m_h = h;
        // The new buffer holds none of the batches the plan counted as kept, so they must be drawn
        // again from 0.
        plan.fresh = true;
        plan.from = 0;
        return;
    }
    if (plan.fresh) return;
    // Copied row by row because the screen's pitch may exceed w * 4 bytes.
    for (int y = 0; y < h; ++y) std::memcpy(screen + static_cast<size_t>(y) * pitch, m_pixels.data() + y * row, row);
}

void StillLayer::Keep(const uint8_t* screen, int pitch) {
    const size_t row = static_cast<size_t>(m_w) * 4;
    for (int y = 0; y < m_h; ++y) std::memcpy(m_pixels.data() + y * row, screen + static_cast<size_t>(y) * pitch, row);
}

bool StillLayer::Begin(SDL_Renderer* r, Plan& plan, int w, int h, uint32_t format, const uint8_t clear[4]) {
    if (!m_texture || m_w != w || m_h != h || m_format != format) {
        m_pixels = {};
        Release();
        m_texture = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_texture) {
            Log::Warning(std::string("StillLayer: no layer texture, drawing every frame in full: ") + SDL_GetError());
            // Next has already recorded the plan as carried out; without this the following frame
            // would rely on a layer that was not drawn.
            Drop();
            return false;
        }
        // Copied over the whole screen as it is: the layer is the picture's bottom.
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_w = w;
        m_h = h;
        m_format = format;
        plan.fresh = true;
        plan.from = 0;
    }
    if (SDL_SetRenderTarget(r, m_texture) != 0) {
        Log::Warning(std::string("StillLayer: cannot draw into the layer: ") + SDL_GetError());
        Release();
        Drop();
        return false;
    }
    if (plan.fresh) {
        SDL_SetRenderDrawColor(r, clear[0], clear[1], clear[2], clear[3]);
        SDL_RenderClear(r);
    }
    return true;
}

void StillLayer::End(SDL_Renderer* r) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderCopy(r, m_texture, nullptr, nullptr);
}

} // namespace engine
