#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/TextRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures made from painted sprites and set text, by key. Entries not used
// for a while, and the least recently used ones over the memory budget, are
// freed, so animated counters and size tweens do not pile up.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0, height = 0;
        int margin = 0;
        std::vector<TextBitmap::Line> lines;
        int64_t lastUsed = 0;
        size_t bytes = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when absent; marks the entry used in `frame`.
    Entry* Find(const std::string& key, int64_t frame);
    // Uploads the images (an empty outline is skipped).
    Entry* Insert(const std::string& key, const PixelCanvas& fill, const PixelCanvas* outline, int64_t frame);
    void DropPrefix(std::string_view prefix);
    // Frees entries unused for `maxAge` frames, then LRU ones over budget.
    void Trim(int64_t frame);
    void Clear();

    size_t size() const { return m_entries.size(); }
    size_t bytes() const { return m_bytes; }
    void SetBudget(size_t bytes) { m_budget = bytes; }

    static constexpr int64_t kMaxAge = 600;

private:
    SDL_Texture* Upload(const PixelCanvas& canvas);
    void Free(Entry& e);

    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, Entry> m_entries;
    size_t m_bytes = 0;
    size_t m_budget = 256u << 20;
    int64_t m_lastTrim = 0;
};

} // namespace engine
