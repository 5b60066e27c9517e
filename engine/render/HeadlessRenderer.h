#pragma once
#include <memory>

#include "engine/render/DrawBatcher.h"
#include "engine/render/IRenderer.h"

namespace engine {

class TextureCache;

// Draws nothing but builds the frame as SdlRenderer would, at the reference
// size: the same culling, atlas places and batches, so it counts the draw
// calls a window would make and tells when the picture changed. Headless
// games and tests.
class HeadlessRenderer final : public IRenderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer() override;
    void Render() override;
    bool changed() const override { return m_changed; }
    void Invalidate() override { m_invalid = true; }
    bool SaveScreenshot(const std::string& path) override;
    int drawCalls() const override { return static_cast<int>(m_batcher.batches().size()); }
    const UIDrawList& drawList() const { return m_batcher.drawList(); }
    const DrawBatcher& batcher() const { return m_batcher; }

private:
    class Books;
    std::unique_ptr<TextureCache> m_cache;
    std::unique_ptr<Books> m_books;
    DrawBatcher m_batcher;
    int64_t m_frame = 0;
    uint64_t m_drawn = 0;
    bool m_changed = false;
    bool m_invalid = true;
};

} // namespace engine
