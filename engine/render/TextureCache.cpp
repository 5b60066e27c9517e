/*
 * Keeps painted images as SDL textures under string keys and counts the bytes they take. Reserve
 * books an entry's place, identity and size; Insert adds the pixels, either uploading them at once
 * to a texture of their own or queueing them for an atlas page. Queued cells reach their page in
 * Flush, so a frame inserts first, then flushes, then draws through AtlasPage. Free gives back
 * what an entry holds but leaves it in the map, which its callers then erase or empty. Trim keeps
 * the total near the budget.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Atlas pages are told apart from single textures by their identities.
constexpr uint64_t kFirstSerial = 1ull << 32;

SDL_Texture* NewTexture(SDL_Renderer* r, int w, int h, int access) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, access, w, h);
    if (!t) {
        Log::Error(std::string("TextureCache: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Linear filtering mixes in neighbouring texels, which is why atlas images carry a border of
    // their own edge pixels.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Copies `from` into the top-left corner of `to` as it is, row by row where both can be locked.
bool CopyRows(SDL_Texture* from, int width, int height, SDL_Texture* to) {
    void *src = nullptr, *dst = nullptr;
    int srcPitch = 0, dstPitch = 0;
    if (SDL_LockTexture(from, nullptr, &src, &srcPitch) != 0) return false;
    if (SDL_LockTexture(to, nullptr, &dst, &dstPitch) != 0) {
        SDL_UnlockTexture(from);
        return false;
    }
    // The two pitches may differ, and either may exceed width * 4, so the rows can't go over in
    // one block.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * dstPitch,
                    static_cast<const uint8_t*>(src) + static_cast<size_t>(y) * srcPitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockTexture(to);
    SDL_UnlockTexture(from);
    return true;
}

// Copies `from` into the top-left corner of `to` as it is, drawing it there.
void CopyInto(SDL_Renderer* r, SDL_Texture* from, int width, int height, SDL_Texture* to) {
    SDL_Texture* target = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, to) != 0) {
        Log::Error(std::string("TextureCache: cannot grow an atlas page: ") + SDL_GetError());
        return;
    }
    // Without blending the pixels replace what the new texture holds, alpha included, instead of
    // mixing with its undefined contents.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{0, 0, width, height};
    SDL_RenderCopy(r, from, nullptr, &dst);
    SDL_SetRenderTarget(r, target);
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info;
    m_cpuReadable = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureCache::~TextureCache() { Clear(); }

int TextureCache::Access(bool page) const {
    // The software renderer's streaming textures are its own surfaces, locked in place.
    if (m_cpuReadable) return SDL_TEXTUREACCESS_STREAMING;
    // A page must be a render target, since CopyInto draws the old page into the grown one.
    return page ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
}

SDL_Texture* TextureCache::Upload(const PixelCanvas& c) {
    if (c.empty() || !m_renderer) return nullptr;
    SDL_Texture* t = NewTexture(m_renderer, c.width(), c.height(), Access(false));
    if (t) SDL_UpdateTexture(t, nullptr, c.data(), c.pitch());
    return t;
}

SDL_Texture* TextureCache::Page(int page) {
    if (!m_renderer) return nullptr;
    if (m_pages.size() <= static_cast<size_t>(page)) m_pages.resize(static_cast<size_t>(page) + 1);
    PageTexture& p = m_pages[static_cast<size_t>(page)];
    const AtlasAllocator::Extent need = m_atlas.extent(page);
    if (p.texture && p.width >= need.width && p.height >= need.height) return p.texture;
    // A page does not shrink: with 512x256 held and 256x512 needed, the new one is 512x512, so the
    // old content fits whole.
    const int width = std::max(need.width, p.width), height = std::max(need.height, p.height);
    // Left as the driver makes it beyond what is copied: only the bordered
    // images are ever sampled.
    SDL_Texture* grown = NewTexture(m_renderer, width, height, Access(true));
    if (!grown) return nullptr;
    if (p.texture) {
        if (!(m_cpuReadable && CopyRows(p.texture, p.width, p.height, grown)))
            CopyInto(m_renderer, p.texture, p.width, p.height, grown);
        SDL_DestroyTexture(p.texture);
    }
    // The old texture is gone by now, so a pointer from AtlasPage doesn't outlast a Flush that
    // grows the page.
    p = PageTexture{grown, width, height};
    return grown;
}

SDL_Texture* TextureCache::AtlasPage(uint64_t id, int& width, int& height) const {
    // Page ids are the index plus one, so id 1 is page 0. Ids of single textures lie above
    // kFirstSerial, far past the last page, and yield null.
    const size_t page = static_cast<size_t>(id - 1);
    if (id == 0 || page >= m_pages.size()) return nullptr;
    width = m_pages[page].width;
    height = m_pages[page].height;
    return m_pages[page].texture;
}

void TextureCache::QueueForAtlas(const AtlasAllocator::Slot& slot, const PixelCanvas& c) {
    if (c.empty()) return;
    // The image with a one-pixel frame of its own edge pixels.
    constexpr int b = AtlasAllocator::kBorder;
    const int w = c.width(), h = c.height(), bw = w + 2 * b, bh = h + 2 * b;
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[static_cast<size_t>(bw) * bh * 4]);
    for (int y = 0; y < bh; ++y) {
        // Rows outside the image repeat its nearest edge row. With b = 1 and h = 2, y runs from 0
        // to 3 and sy is 0, 0, 1, 1.
        const int sy = std::clamp(y - b, 0, h - 1);
        const uint8_t* src = c.data() + static_cast<size_t>(sy) * c.pitch();
        uint8_t* dst = pixels.get() + static_cast<size_t>(y) * bw * 4;
        std::memcpy(dst + b * 4, src, static_cast<size_t>(w) * 4);
        for (int x = 0; x < b; ++x) {
            std::memcpy(dst + x * 4, src, 4);
            std::memcpy(dst + (b + w + x) * 4, src + (w - 1) * 4, 4);
        }
    }
    // The slot's x and y are where the image itself starts, so the framed copy begins b pixels up
    // and left of it.
    m_pendingCells.push_back({slot.page, slot.x - b, slot.y - b, bw, bh, std::move(pixels)});
}

void TextureCache::Flush() {
    if (m_pendingCells.empty()) return;
    // Page may replace a texture, so the pages get their final sizes before the first cell is
    // written.
    for (int page = 0; page < m_atlas.pages(); ++page) Page(page);
    // In insert order: a cell freed and handed out again keeps its last image.
    for (const PendingCell& cell : m_pendingCells) {
        SDL_Texture* page = m_pages[static_cast<size_t>(cell.page)].texture;
        if (!page) continue;
        const SDL_Rect r{cell.x, cell.y, cell.w, cell.h};
        if (SDL_UpdateTexture(page, &r, cell.pixels.get(), cell.w * 4) != 0)
            Log::Error(std::string("TextureCache: cannot fill an atlas cell: ") + SDL_GetError());
    }
    m_pendingCells.clear();
}

// An entry holds either an atlas slot or a fill texture of its own. With a slot the page stays, as
// other sprites share it.
void TextureCache::Free(Entry& e) {
    if (e.slot.valid()) {
        m_atlas.Free(e.slot);
    } else if (e.fill.texture) {
        SDL_DestroyTexture(e.fill.texture);
    }
    if (e.outline.texture) SDL_DestroyTexture(e.outline.texture);
    e.fill = e.outline = Place{};
    e.slot = {};
    // Clamped so that the unsigned total can't wrap below zero.
    m_bytes -= std::min(m_bytes, e.bytes);
}

TextureCache::Entry* TextureCache::Find(const std::string& key, int64_t frame) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

// Replaces an entry of the same key, so an Entry pointer got earlier for that key is dead after
// this. Pointers to other entries survive, since unordered_map doesn't move its elements when it
// grows. An empty image still gets an entry, with ids of 0 and no bytes.
TextureCache::Entry* TextureCache::Reserve(const std::string& key, int width, int height, bool outline, int64_t frame,
                                           bool atlas) {
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        Free(it->second);
        m_entries.erase(it);
    }
    Entry e;
    e.width = width;
    e.height = height;
    e.lastUsed = frame;
    e.generation = ++m_serial;
    if (width > 0 && height > 0) {
        if (atlas) e.slot = m_atlas.Allocate(width, height);
        if (e.slot.valid()) {
            const float x = static_cast<float>(e.slot.x), y = static_cast<float>(e.slot.y);
            // A 64x32 image at (10, 20) on page 0 gets id 1 and the corners (10, 20) and (74, 52);
            // being texels, they stay right when the page grows.
            e.fill = Place{nullptr, static_cast<uint64_t>(e.slot.page) + 1, x, y, x + width, y + height, true};
            e.bytes = static_cast<size_t>(e.slot.cellWidth) * e.slot.cellHeight * 4;
        } else {
            // m_serial was just raised for the generation, and an outline raises it again, so no
            // two single textures share an id.
            e.fill.id = kFirstSerial + m_serial;
            e.bytes = static_cast<size_t>(width) * height * 4;
        }
        if (outline) {
            e.outline.id = kFirstSerial + ++m_serial;
            e.bytes += static_cast<size_t>(width) * height * 4;
        }
    }
    m_bytes += e.bytes;
    return &m_entries.emplace(key, std::move(e)).first->second;
}

TextureCache::Entry* TextureCache::Insert(const std::string& key, const PixelCanvas& fill, const PixelCanvas* outline,
                                          int64_t frame, bool atlas) {
    const bool hasOutline = outline && !outline->empty();
    Entry* e = Reserve(key, fill.width(), fill.height(), hasOutline, frame, atlas);
    // Without a renderer the ids stay set, so the books read as if the images could be drawn.
    if (!m_renderer || fill.empty()) return e;
    if (e->slot.valid()) {
        QueueForAtlas(e->slot, fill);
    } else if (!(e->fill.texture = Upload(fill))) {
        // A texture that could not be made draws nothing rather than something else.
        e->fill.id = 0;
    }
    if (hasOutline) e->outline.texture = Upload(*outline);
    if (!e->outline.texture) e->outline.id = 0;
    return e;
}

// An empty prefix matches every key.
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
        // With kMaxAge at 600, an entry last used in frame 100 goes at frame 701 at the earliest.
        if (frame - it->second.lastUsed > kMaxAge) {
            Free(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    if (m_bytes <= m_budget) return;
    std::vector<std::pair<int64_t, std::string>> byAge;
    // Entries used in this frame are left out, so the total can stay over budget while one frame
    // needs that much. Keys are copied because erasing an entry destroys the map's own.
    for (const auto& [key, e] : m_entries)
        if (e.lastUsed < frame) byAge.emplace_back(e.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        // Stops at three quarters of the budget, 192 MiB of the default 256, so the next few
        // inserts don't set off another eviction.
        if (m_bytes <= m_budget * 3 / 4) break;
        auto it = m_entries.find(key);
        Free(it->second);
        m_entries.erase(it);
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : m_entries) Free(e);
    m_entries.clear();
    m_atlas.Clear();
    // Queued cells refer to slots that were just given up. m_serial runs on, so earlier ids and
    // generations are not handed out again.
    m_pendingCells.clear();
    for (const PageTexture& p : m_pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
    m_pages.clear();
    m_bytes = 0;
}

} // namespace engine
