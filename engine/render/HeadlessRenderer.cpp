/*
 * Runs each frame through the DrawBatcher without painting any pixels. The batcher asks Books for
 * textures, and Books finds them in the TextureCache or reserves room by size. Render then
 * compares the batcher's signature with the previous one to settle changed().
 */
#include "engine/render/HeadlessRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Textures by their sizes alone: sprites as they would be painted, text as
// large as its rect (setting it would need the fonts and change no count).
class HeadlessRenderer::Books final : public DrawBatcher::Source {
public:
    Books(TextureCache& cache, const int64_t& frame) : m_cache(cache), m_frame(frame) {}
    TextureCache::Entry* Sprite(const SpriteJob& job) override {
        if (TextureCache::Entry* e = m_cache.Find(job.key, m_frame)) return e;
        return m_cache.Reserve(job.key, job.width, job.height, false, m_frame, true);
    }
    TextureCache::Entry* Text(const TextJob& job) override {
        if (TextureCache::Entry* e = m_cache.Find(job.key, m_frame)) return e;
        // A fit size of 0 still reserves one pixel.
        const int w = std::max(1, job.fitWidth), h = std::max(1, job.fitHeight);
        return m_cache.Reserve(job.key, w, h, job.request.outlinePx > 0, m_frame, false);
    }

private:
    TextureCache& m_cache;
    const int64_t& m_frame;
};

// Books keeps references to the cache and to m_frame. m_frame is initialised after m_books, which
// works because the constructor only binds the reference.
HeadlessRenderer::HeadlessRenderer()
    : m_cache(std::make_unique<TextureCache>(nullptr)), m_books(std::make_unique<Books>(*m_cache, m_frame)) {}

HeadlessRenderer::~HeadlessRenderer() = default;

void HeadlessRenderer::Render() {
    ++m_frame;
    m_batcher.Build(DrawBatcher::View{}, *m_books);
    // Compared before m_drawn is overwritten; m_invalid starts true, so the first Render counts as
    // changed.
    m_changed = m_invalid || m_batcher.signature() != m_drawn;
    m_drawn = m_batcher.signature();
    m_invalid = false;
    m_cache->Trim(m_frame);
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path) {
    Log::Warning("HeadlessRenderer: no screenshot without a display (" + path + ")");
    return false;
}

} // namespace engine
