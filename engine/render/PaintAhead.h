#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FacePlan.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/TextJob.h"
#include "engine/render/TextRasterizer.h"
#include "engine/sched/WorkerThread.h"

namespace engine {

// Paints the sprites and sets the texts that the loaded scenes show, on a
// worker thread, for a window still being opened and its renderer created:
// that takes long on some systems (software GL) and the main thread only
// waits on it. The renderer adopts the results on its first frame; what that frame
// no longer shows is dropped, and what it shows anew is painted then.
//
// The jobs are plain copies taken on the main thread. Until Wait() returns,
// the main thread must not paint sprites, set text, open fonts or change
// the sprite registry (SdlRenderer::ForWindow waits before it returns).
class PaintAhead {
public:
    // Starts on what the loaded scenes show at an output of this many pixels.
    static std::unique_ptr<PaintAhead> Start(int outputWidth, int outputHeight);
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    void Wait();
    // Moves the result painted for a texture key out; false when there is none.
    bool TakeSprite(const std::string& key, PixelCanvas& out);
    bool TakeText(const std::string& key, TextBitmap& out);
    size_t jobs() const { return m_sprites.size() + m_texts.size(); }

private:
    PaintAhead() = default;
    void PaintSprites();
    void SetTexts();
    // Orders the texts so that those needing no face opened ahead come
    // first, and reserves those faces for m_faceWorker.
    void PlanFaces();
    void PrepareFaces();

    std::vector<SpriteJob> m_sprites;
    std::vector<PixelCanvas> m_painted;
    std::vector<TextJob> m_texts;
    std::vector<TextBitmap> m_set;
    std::unordered_map<std::string, size_t> m_spriteIndex, m_textIndex;
    std::vector<size_t> m_textOrder;     // in which m_texts are set
    std::vector<FacePlan::Face> m_faces; // reserved, opened by m_faceWorker
    // Texts take turns at the fonts and sprites need none, so they are done
    // beside each other; the faces the texts need besides the Latin ones
    // are opened beside them too.
    WorkerThread m_spriteWorker, m_textWorker, m_faceWorker;
};

} // namespace engine
