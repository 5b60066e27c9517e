/*
 * Start walks the draw list once on the calling thread, collects one job per distinct texture key,
 * and starts up to three workers: for sprites, for texts and for opening faces. Results go into
 * vectors indexed like the jobs, and each vector is filled by a single worker. The Take calls join
 * the workers before reading, so the results need no lock. When a thread cannot be started, its
 * work moves to another worker or to the caller, or is dropped for the first frame to do.
 */
#include "engine/render/PaintAhead.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/DrawCost.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FontLock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

std::unique_ptr<PaintAhead> PaintAhead::Start(int outputWidth, int outputHeight) {
    std::unique_ptr<PaintAhead> ahead(new PaintAhead());
    const float scale = SdlRenderer::CanvasScale(outputWidth, outputHeight);
    UIDrawList list;
    list.Build();
    SpriteJob sprite;
    TextJob text;
    for (const UIDrawItem& item : list.items()) {
        // What the first frame leaves out is not painted for it either.
        if (!DrawCost::Shows(item) || !DrawBatcher::InView(item)) continue;
        if (item.graphic->kind() == Graphic::Kind::Image) {
            // emplace reports false for a key already seen, so a sprite shown ten times is painted
            // once. The index stored is the place push_back fills next.
            if (sprite.Describe(static_cast<const Image&>(*item.graphic), item.world, scale) &&
                ahead->m_spriteIndex.emplace(sprite.key, ahead->m_sprites.size()).second)
                ahead->m_sprites.push_back(sprite);
        } else {
            text.Describe(static_cast<const Text&>(*item.graphic), item.world, scale);
            if (ahead->m_textIndex.emplace(text.key, ahead->m_texts.size()).second) ahead->m_texts.push_back(text);
        }
    }
    // The workers capture this pointer. It stays valid when the unique_ptr moves, and the
    // destructor joins them before the members go.
    PaintAhead* raw = ahead.get();
    // Has to come before the workers start, since it fills m_faces and m_textOrder, which they
    // read without a lock.
    raw->PlanFaces();
    if (!raw->m_faces.empty()) {
        try {
            raw->m_faceWorker = WorkerThread([raw] { raw->PrepareFaces(); });
        } catch (const std::system_error& e) {
            Log::Warning(std::string("PaintAhead: no worker to open fonts on: ") + e.what());
            // The faces are already reserved, so they are opened here on the calling thread
            // instead.
            raw->PrepareFaces();
        }
    }
    try {
        if (!raw->m_texts.empty()) raw->m_textWorker = WorkerThread([raw] { raw->SetTexts(); });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("PaintAhead: no worker of their own for the texts, set after the sprites: ") + e.what());
    }
    // True when the text worker could not start; the sprite worker is then started even with no
    // sprites to paint.
    const bool textsToo = !raw->m_texts.empty() && !raw->m_textWorker.Joinable();
    try {
        if (!raw->m_sprites.empty() || textsToo)
            raw->m_spriteWorker = WorkerThread([raw, textsToo] {
                raw->PaintSprites();
                if (textsToo) raw->SetTexts();
            });
    } catch (const std::system_error& e) {
        // Without a thread the first frame paints what it would have done itself.
        Log::Warning(std::string("PaintAhead: no worker thread: ") + e.what());
        // With the keys gone, TakeSprite finds nothing and returns false.
        raw->m_sprites.clear();
        raw->m_spriteIndex.clear();
        // Otherwise the text worker is already running and reading m_texts, which must stay as it
        // is.
        if (textsToo) {
            raw->m_texts.clear();
            raw->m_textIndex.clear();
        }
    }
    return ahead;
}

PaintAhead::~PaintAhead() { Wait(); }

void PaintAhead::PaintSprites() {
    // Sprites with lettering wait for the fonts only once every other sprite
    // is painted: meanwhile the texts have them.
    m_painted.resize(m_sprites.size());
    std::vector<size_t> later;
    for (size_t i = 0; i < m_sprites.size(); ++i) {
        // A new scope for each sprite clears the flag, so deferred() speaks of this sprite alone.
        const FontLock::Deferring deferring;
        m_painted[i] = m_sprites[i].Paint();
        if (deferring.deferred()) later.push_back(i);
    }
    // Outside a Deferring scope FontLock::Take waits for the fonts, so these repaints replace the
    // results that went without them.
    for (size_t i : later) m_painted[i] = m_sprites[i].Paint();
}

void PaintAhead::PlanFaces() {
    FacePlan plan;
    std::vector<int> rank;
    for (const TextJob& job : m_texts)
        rank.push_back(plan.Add(job.text, job.request.bold, job.request.pixelSize, job.request.rtl));
    // A face that cannot be reserved (open already, or without a file) is
    // set in as it is now.
    for (const FacePlan::Face& f : plan.faces())
        if (FontLibrary::Get().Reserve(f.face, f.bold)) m_faces.push_back(f);
    m_textOrder.resize(m_texts.size());
    for (size_t i = 0; i < m_textOrder.size(); ++i) m_textOrder[i] = i;
    const int last = static_cast<int>(plan.faces().size()) + 1;
    // A negative rank sorts after the faces: with 3 faces last is 4, and ranks 2, -1, 0, 2 give
    // the order 2, 0, 3, 1. The stable sort keeps texts of equal rank in draw order.
    std::stable_sort(m_textOrder.begin(), m_textOrder.end(), [&](size_t a, size_t b) {
        return (rank[a] < 0 ? last : rank[a]) < (rank[b] < 0 ? last : rank[b]);
    });
}

void PaintAhead::PrepareFaces() {
    for (const FacePlan::Face& f : m_faces)
        FontLibrary::Get().Prepare(f.face, f.bold, f.pixelSize, f.sample, f.script, f.rtl);
}

void PaintAhead::SetTexts() {
    m_set.resize(m_texts.size());
    for (size_t i : m_textOrder) m_set[i] = m_texts[i].Set();
}

// Workers may not have been started, and each Take call comes through here again, so only joinable
// ones are joined.
void PaintAhead::Wait() {
    if (m_spriteWorker.Joinable()) m_spriteWorker.Join();
    if (m_textWorker.Joinable()) m_textWorker.Join();
    if (m_faceWorker.Joinable()) m_faceWorker.Join();
}

bool PaintAhead::TakeSprite(const std::string& key, PixelCanvas& out) {
    Wait();
    const auto it = m_spriteIndex.find(key);
    if (it == m_spriteIndex.end() || it->second >= m_painted.size()) return false;
    out = std::move(m_painted[it->second]);
    // The result has been moved out, so its key goes too: a second take returns false rather than
    // an emptied canvas.
    m_spriteIndex.erase(it);
    return true;
}

bool PaintAhead::TakeText(const std::string& key, TextBitmap& out) {
    Wait();
    const auto it = m_textIndex.find(key);
    if (it == m_textIndex.end() || it->second >= m_set.size()) return false;
    out = std::move(m_set[it->second]);
    m_textIndex.erase(it);
    return true;
}

} // namespace engine
