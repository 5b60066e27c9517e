#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasAllocator.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/TextRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures made from painted sprites and set text, by key. Small sprites
// share atlas pages (AtlasAllocator), so a screen of them draws in few
// calls; larger ones and text get textures of their own. Entries not used
// for a while, and the least recently used ones over the memory budget, are
// freed, so animated counters and size tweens do not pile up.
//
// Without an SDL renderer the cache keeps the books only (sizes, places,
// identities, no pixels): a headless renderer counts the draw calls a window
// would make with it.
class TextureCache {
public:
    // Where an entry's image lies: a texture of its own, or an atlas page
    // (shared by its sprites; AtlasPage() finds it by `id`, as it grows),
    // and the image's corner coordinates in it: 0..1 in a texture of its
    // own, texels in a page.
    struct Place {
        SDL_Texture* texture = nullptr; // null for a page
        uint64_t id = 0;                // 0: nothing to draw
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        bool texels = false;
    };
    struct Entry {
        Place fill, outline;
        int width = 0, height = 0;
        int margin = 0;
        std::vector<TextBitmap::Line> lines;
        int64_t lastUsed = 0;
        size_t bytes = 0;
        uint64_t generation = 0; // unique per insert: the same key re-painted reads as new
        AtlasAllocator::Slot slot;
    };

    // Under SDL's software renderer the textures are made streaming, so the
    // CPU can read their pixels (SDL_LockTexture) where they lie.
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when absent; marks the entry used in `frame`.
    Entry* Find(const std::string& key, int64_t frame);
    bool Contains(const std::string& key) const { return m_entries.count(key) != 0; }
    // Uploads the images (an empty outline is skipped); `atlas`: a small
    // enough fill shares an atlas page, and is written there at the next
    // Flush().
    Entry* Insert(const std::string& key, const PixelCanvas& fill, const PixelCanvas* outline, int64_t frame,
                  bool atlas);
    // The books of an insert without pixels (what Insert does before uploading).
    Entry* Reserve(const std::string& key, int width, int height, bool outline, int64_t frame, bool atlas);
    void DropPrefix(std::string_view prefix);
    // Brings every atlas page to the size its cells need, growing each at
    // most once, and writes the cells inserted since the last flush. A frame
    // flushes once, before it draws: a screen of new sprites then makes each
    // page at its final size instead of growing (and copying) it sprite by
    // sprite.
    void Flush();
    // The atlas page a place with `texels` lies on, and its size in pixels;
    // null without a renderer, or before the Flush() after its insert.
    SDL_Texture* AtlasPage(uint64_t id, int& width, int& height) const;
    // Frees entries unused for `maxAge` frames, then LRU ones over budget.
    void Trim(int64_t frame);
    void Clear();

    size_t size() const { return m_entries.size(); }
    size_t bytes() const { return m_bytes; }
    int atlasPages() const { return m_atlas.pages(); }
    void SetBudget(size_t bytes) { m_budget = bytes; }

    static constexpr int64_t kMaxAge = 600;

    // Whether SDL_LockTexture reads the textures' own pixels.
    bool cpuReadable() const { return m_cpuReadable; }

private:
    int Access(bool page) const;
    SDL_Texture* Upload(const PixelCanvas& canvas);
    // The page's texture, grown (its content kept) to hold every cell in use.
    SDL_Texture* Page(int page);
    // Keeps the image, framed by its edge pixels, for the next Flush().
    void QueueForAtlas(const AtlasAllocator::Slot& slot, const PixelCanvas& canvas);
    void Free(Entry& e);

    SDL_Renderer* m_renderer;
    bool m_cpuReadable = false;
    std::unordered_map<std::string, Entry> m_entries;
    AtlasAllocator m_atlas;
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::vector<PageTexture> m_pages;
    struct PendingCell {
        int page = 0;
        int x = 0, y = 0, w = 0, h = 0; // the framed image's place in the page
        // Written whole, border included, so never zeroed first; a buffer
        // of its own, so queueing more cells never moves those queued.
        std::unique_ptr<uint8_t[]> pixels;
    };
    std::vector<PendingCell> m_pendingCells;
    uint64_t m_serial = 0;
    size_t m_bytes = 0;
    size_t m_budget = 256u << 20;
    int64_t m_lastTrim = 0;
};

} // namespace engine
