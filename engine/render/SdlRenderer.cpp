/*
 * Draws the UI through an SDL renderer, on a window or on a surface in memory. Render() has the
 * batcher turn the UI into batches, whose textures come back through the nested Textures source,
 * and goes on to Submit() only when the picture differs from the last one drawn. Each batch then
 * takes the first path that accepts it: a flat fill by the CPU, textured rectangles by the CPU, or
 * SDL's geometry call. The CPU paths write into the same pixels SDL draws to, so SDL's queue is
 * flushed before them to keep the painting order. Present() comes after Render() and shows the
 * result.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/FlatFill.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/StillLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "DrawVertex is handed to SDL_RenderGeometry as it is");

} // namespace

// The textures a frame needs: cached, else painted (or taken from what was
// painted ahead) and uploaded.
class SdlRenderer::Textures final : public DrawBatcher::Source {
public:
    explicit Textures(SdlRenderer& r) : m_r(r) {}
    TextureCache::Entry* Sprite(const SpriteJob& job) override {
        if (TextureCache::Entry* e = m_r.m_cache->Find(job.key, m_r.m_frame)) return e;
        PixelCanvas canvas;
        // The sources are tried in turn and each is left alone once an earlier one has filled the
        // canvas; painting here is the last resort, with the frame waiting for it. m_ahead is null
        // once a Render() has run to its end.
        if (!(m_r.m_ahead && m_r.m_ahead->TakeSprite(job.key, canvas)) && !m_r.m_queue.Take(job.key, canvas))
            canvas = job.Paint();
        return m_r.m_cache->Insert(job.key, canvas, nullptr, m_r.m_frame, true);
    }
    TextureCache::Entry* Text(const TextJob& job) override {
        if (TextureCache::Entry* e = m_r.m_cache->Find(job.key, m_r.m_frame)) return e;
        TextBitmap bmp;
        if (!(m_r.m_ahead && m_r.m_ahead->TakeText(job.key, bmp)) && !m_r.m_queue.TakeText(job.key, bmp))
            bmp = job.Set();
        TextureCache::Entry* e = m_r.m_cache->Insert(job.key, bmp.fill, &bmp.outline, m_r.m_frame, false);
        // The layout goes into the entry together with its texture, because a later frame that
        // finds the key returns the entry as it stands and never sets the text again.
        e->lines = bmp.lines;
        e->margin = bmp.margin;
        return e;
    }

private:
    SdlRenderer& m_r;
};

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync, std::unique_ptr<PaintAhead> ahead) {
    // SDL reads this hint as each texture is created, so it has to be set before the cache makes
    // any; "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Comes before the failure check, so the paints have finished on either outcome, also when
    // `ahead` is destroyed by the early return.
    if (ahead) ahead->Wait();
    if (!r) {
        Log::Error(std::string("SdlRenderer: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(r, nullptr));
    renderer->Adopt(std::move(ahead));
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::AheadOfWindow(int width, int height) {
    // 32-bit pixels in rows of the width, as SDL's X11 and Wayland window
    // surfaces are; drawn over whole, so never cleared here.
    const int w = std::max(width, 1), h = std::max(height, 1);
    PageBuffer pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_Surface* target =
        pixels.data() ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888)
                      : nullptr;
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        Log::Error(std::string("SdlRenderer: no renderer to draw ahead of the window: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(r, target));
    // The surface only borrows these pixels. The renderer must own them for as long as the target
    // points at them, which is until ShowIn() redirects it, and the move has to keep their
    // address.
    renderer->m_aheadPixels = std::move(pixels);
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    // The format of a desktop window's surface, so an off-screen frame costs
    // what a shown one does; SDL's blended fills into a surface with alpha
    // take a generic per-pixel path several times slower.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        Log::Error(std::string("SdlRenderer: no off-screen renderer: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, target));
}

// Takes ownership of both the renderer and the target; the target is null when drawing to a
// window. Textures keeps a reference to this object, so it must not outlive it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : m_renderer(renderer), m_target(target), m_cache(std::make_unique<TextureCache>(renderer)),
      m_textures(std::make_unique<Textures>(*this)) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    KeepStillLayer();
    // When a sprite changes, its cached textures and its queued paints both go, or the old picture
    // could come back out of the queue. m_invalid forces a redraw even if the batches come out
    // with the same signature as before.
    m_spriteSub = SpriteRegistry::Get().changed.Subscribe([this](const std::string& name) {
        m_cache->DropPrefix("s|" + name);
        m_queue.Drop(name);
        m_invalid = true;
    });
    m_builtSub = Resources::built().Subscribe([this](GameObject* root) { PaintAheadOf(root); });
    UpdateView();
}

// Leaves m_still null unless the renderer is a software one with a known pixel format. CpuTarget()
// relies on this: a non-null m_still is its proof that the CPU can reach the pixels.
void SdlRenderer::KeepStillLayer() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    if (m_target) {
        m_stillFormat = m_target->format->format;
    } else if (SDL_Window* window = SDL_RenderGetWindow(m_renderer)) {
        const SDL_Surface* shown = SDL_GetWindowSurface(window);
        m_stillFormat = shown ? shown->format->format : SDL_GetWindowPixelFormat(window);
    }
    if (m_stillFormat != SDL_PIXELFORMAT_UNKNOWN) m_still = std::make_unique<StillLayer>();
}

// The still layer and the cache go while the renderer they draw with is alive, and the target goes
// after the renderer that draws into it. Freeing a surface made over given memory leaves that
// memory alone, so neither the ahead buffer nor a window's pixels are freed through it.
SdlRenderer::~SdlRenderer() {
    m_still.reset();
    m_cache.reset();
    SDL_DestroyRenderer(m_renderer);
    if (m_target) SDL_FreeSurface(m_target);
}

void SdlRenderer::Adopt(std::unique_ptr<PaintAhead> ahead) {
    // Its pages are backed while the paints are still running: drawing into
    // them first would fault them in one at a time with the frame waiting.
    if (m_aheadPixels.data()) PageBuffer::Prefault(m_aheadPixels.data(), m_aheadPixels.size());
    if (ahead) ahead->Wait();
    m_ahead = std::move(ahead);
}

size_t SdlRenderer::cachedTextures() const { return m_cache->size(); }

Vec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlRenderer::CanvasScale(int outputWidth, int outputHeight) {
    return std::min(std::max(outputWidth, 1) / UICoordinates::kWidth, std::max(outputHeight, 1) / UICoordinates::kHeight);
}

void SdlRenderer::UpdateView() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_outW = std::max(w, 1);
    m_outH = std::max(h, 1);
    m_scale = CanvasScale(m_outW, m_outH);
    // Half of what the scaled canvas leaves over goes on each side, rounded so that the canvas
    // origin lands on a whole pixel.
    m_ox = std::round((m_outW - UICoordinates::kWidth * m_scale) / 2);
    m_oy = std::round((m_outH - UICoordinates::kHeight * m_scale) / 2);
}

// Draws a frame only if it would look different from the last. The held trees are settled before
// Build(), which leaves them out, and the cache is trimmed after Submit(), since the batches refer
// to its textures until then.
void SdlRenderer::Render() {
    // Once drawing goes straight into a window's surface, a replaced surface means the target's
    // pixels may be gone, so nothing is drawn at all.
    if (m_shownIn && !DrawsInWindow()) {
        m_changed = false;
        return;
    }
    ++m_frame;
    UpdateView();
    ReleaseHeld();
    m_batcher.Build(DrawBatcher::View{m_scale, m_ox, m_oy}, *m_textures);
    // The output size is mixed in so that a resize counts as a new picture even when the batches
    // match. Width starts at bit 40 and height at bit 20, so they stay apart for heights below
    // 2^20.
    const uint64_t picture =
        m_batcher.signature() ^ (static_cast<uint64_t>(m_outW) << 40) ^ (static_cast<uint64_t>(m_outH) << 20);
    m_changed = m_invalid || picture != m_drawn;
    // The kept pixels may show a sprite that has changed since, which the signatures need not
    // reveal.
    if (m_invalid && m_still) m_still->Drop();
    if (m_changed) Submit();
    m_drawn = picture;
    m_invalid = false;
    m_cache->Trim(m_frame);
    m_ahead.reset();
}

void SdlRenderer::Submit() {
    m_blitted = 0;
    m_cache->Flush();
    FinishTexels();
    const int batches = static_cast<int>(m_batcher.batches().size());
    const SDL_Color c = ToSdl(m_clear);
    const uint8_t clear[4] = {c.r, c.g, c.b, c.a};
    SDL_Surface* screen = CpuTarget();
    int first = 0;
    // The leading batches the plan covers come from the still layer, and `first` ends up as the
    // first batch still to draw over them.
    if (m_still) {
        StillLayer::Plan plan = m_still->Next(m_batcher.runningSignatures());
        if (plan.used() && screen) {
            // Drawn on the screen as any frame is, then kept: the same pixels a full redraw gives.
            auto* pixels = static_cast<uint8_t*>(screen->pixels);
            m_still->Restore(plan, screen->w, screen->h, pixels, screen->pitch);
            if (plan.fresh) Clear(clear);
            Draw(plan.from, plan.upTo, screen);
            if (plan.upTo > plan.from) {
                // SDL may only have queued these batches; without the flush, Keep() would copy
                // pixels that lack them.
                SDL_RenderFlush(m_renderer);
                m_still->Keep(pixels, screen->pitch);
            }
            first = plan.upTo;
        } else if (plan.used() && m_still->Begin(m_renderer, plan, m_outW, m_outH, m_stillFormat, clear)) {
            // No screen is passed, because SDL is now drawing into the layer and the CPU paths
            // would write to the window's pixels instead.
            Draw(plan.from, plan.upTo, nullptr);
            m_still->End(m_renderer);
            first = plan.upTo;
        }
    }
    m_kept = first;
    // Zero means no layer was laid down, so the frame starts from the clear colour; clearing after
    // a layer would wipe it.
    if (first == 0) Clear(clear);
    Draw(first, batches, screen);
}

void SdlRenderer::Clear(const uint8_t clear[4]) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clear[0], clear[1], clear[2], clear[3]);
    SDL_RenderClear(m_renderer);
}

SDL_Surface* SdlRenderer::CpuTarget() const {
    if (!m_still) return nullptr; // pixels the CPU can reach only under the software renderer
    SDL_Surface* s = m_target;
    // The window's surface is asked for again on each call, since SDL replaces it when the window
    // is resized.
    if (!s)
        if (SDL_Window* window = SDL_RenderGetWindow(m_renderer)) s = SDL_GetWindowSurface(window);
    // FlatFill and QuadBlit work on 32-bit pixels, and a surface that needs locking may not be
    // written to directly.
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return nullptr;
    return s;
}

bool SdlRenderer::FillOnCpu(const DrawBatch& b, SDL_Surface* screen) {
    // Only flat rectangles: each quad its own four corners, in one colour.
    if (b.textureId != 0 || b.vertexCount == 0 || b.vertexCount % 4 != 0 || b.count != b.vertexCount / 4 * 6)
        return false;
    const DrawVertex* v = m_batcher.vertices().data() + b.firstVertex;
    const int* idx = m_batcher.indices().data() + b.first;
    // The whole batch is checked before a pixel is touched, so a false return leaves all of it for
    // another path. With firstVertex 8, the second quad has base 12 and must be indexed 12, 13,
    // 14, 12, 14, 15.
    for (int q = 0; q < b.vertexCount / 4; ++q) {
        const int base = b.firstVertex + q * 4;
        const int* t = idx + q * 6;
        if (t[0] != base || t[1] != base + 1 || t[2] != base + 2 || t[3] != base || t[4] != base + 2 ||
            t[5] != base + 3 || !FlatRect(v + q * 4))
            return false;
    }
    const FlatFill::Layout layout = LayoutOf(screen);
    const PixelRect& c = m_batcher.clips()[static_cast<size_t>(b.clip)];
    // What SDL has queued lands first; the fill goes over it.
    SDL_RenderFlush(m_renderer);
    for (int q = 0; q < b.vertexCount / 4; ++q) {
        const DrawVertex* p = v + q * 4;
        // Corner 0 may be any corner of the rectangle here, hence the min and max. The casts lose
        // nothing, as FlatRect() has checked for whole pixels, and the bounds against 0 and the
        // screen's size keep a clip that reaches outside from leading to writes there.
        const int x0 = std::max({static_cast<int>(std::min(p[0].x, p[2].x)), c.x, 0});
        const int y0 = std::max({static_cast<int>(std::min(p[0].y, p[2].y)), c.y, 0});
        const int x1 = std::min({static_cast<int>(std::max(p[0].x, p[2].x)), c.x + c.w, screen->w});
        const int y1 = std::min({static_cast<int>(std::max(p[0].y, p[2].y)), c.y + c.h, screen->h});
        FlatFill::Blend(static_cast<uint8_t*>(screen->pixels), screen->pitch, x0, y0, x1, y1, layout, p[0].r, p[0].g,
                        p[0].b, p[0].a);
    }
    return true;
}

// Turns bit shifts into byte offsets within a pixel, counting from the low byte, which comes first
// in memory on a little-endian CPU. RGB888 has shifts 16, 8 and 0, giving bytes 2, 1 and 0, and no
// alpha mask, giving -1.
FlatFill::Layout SdlRenderer::LayoutOf(const SDL_Surface* screen) {
    const SDL_PixelFormat* f = screen->format;
    const int alpha = f->Amask ? static_cast<int>(f->Ashift / 8) : -1;
    return FlatFill::Layout{static_cast<int>(f->Rshift / 8), static_cast<int>(f->Gshift / 8),
                            static_cast<int>(f->Bshift / 8), alpha};
}

bool SdlRenderer::FlatRect(const DrawVertex* q) {
    // Corners 0 and 2 opposite, on whole pixels, and 1 and 3 completing the rectangle.
    for (int i = 0; i < 4; ++i)
        if (q[i].x != std::floor(q[i].x) || q[i].y != std::floor(q[i].y) || q[i].r != q[0].r || q[i].g != q[0].g ||
            q[i].b != q[0].b || q[i].a != q[0].a)
            return false;
    // Corner 1 may follow corner 0 along the row, as in (0,0) (4,0) (4,2) (0,2), or down the
    // column, as in (0,0) (0,2) (4,2) (4,0). Rectangles of no size pass as well.
    const bool rowFirst = q[1].y == q[0].y && q[1].x == q[2].x && q[3].x == q[0].x && q[3].y == q[2].y;
    const bool columnFirst = q[1].x == q[0].x && q[1].y == q[2].y && q[3].y == q[0].y && q[3].x == q[2].x;
    return rowFirst || columnFirst;
}

// Scales the coordinates in place, so it must run exactly once after each Build(); a second run
// would shrink them again. On a page 512 wide, a u of 128 becomes 0.25.
void SdlRenderer::FinishTexels() {
    // Atlas pages are found, and their texel coordinates made 0..1, now: a
    // page may have grown while the frame was built.
    std::vector<DrawVertex>& out = m_batcher.vertices();
    for (const DrawBatch& b : m_batcher.batches()) {
        if (!b.texels) continue;
        // Every vertex handed over must be in range, drawn or not.
        int width = 0, height = 0;
        // A page that is not there gives factors of 0, which puts its coordinates at 0 and so in
        // range. SDL checks the whole array on each textured call, so one stray vertex would make
        // other batches fail too.
        const bool page = m_cache->AtlasPage(b.textureId, width, height) && width > 0 && height > 0;
        const float ku = page ? 1.0f / static_cast<float>(width) : 0.0f;
        const float kv = page ? 1.0f / static_cast<float>(height) : 0.0f;
        for (int i = b.firstVertex; i < b.firstVertex + b.vertexCount; ++i) {
            out[static_cast<size_t>(i)].u *= ku;
            out[static_cast<size_t>(i)].v *= kv;
        }
    }
}

void SdlRenderer::Draw(int from, int to, SDL_Surface* screen) {
    const std::vector<DrawBatch>& batches = m_batcher.batches();
    // No batch has clip -1, so the first one handed to SDL sets its clip whatever an earlier
    // Draw() left behind.
    m_sdlClip = -1;
    for (int i = from; i < to; ++i) {
        const DrawBatch& b = batches[static_cast<size_t>(i)];
        int width = 0, height = 0;
        // An atlas page brings its size along; for a batch with its own texture, width and height
        // stay 0 and QuadsOnCpu() asks SDL for them.
        SDL_Texture* texture = b.texels ? m_cache->AtlasPage(b.textureId, width, height) : b.texture;
        if (b.texels && !texture) continue;
        if (screen && FillOnCpu(b, screen)) continue;
        if (screen && texture && m_cpuQuads && QuadsOnCpu(b, texture, width, height, screen)) continue;
        DrawWithSdl(b, texture, b.first, b.count);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlRenderer::DrawWithSdl(const DrawBatch& b, SDL_Texture* texture, int first, int count) {
    if (b.clip != m_sdlClip) {
        m_sdlClip = b.clip;
        const PixelRect& p = m_batcher.clips()[static_cast<size_t>(b.clip)];
        const SDL_Rect r{p.x, p.y, p.w, p.h};
        SDL_RenderSetClipRect(m_renderer, &r);
    }
    // The full vertex array goes along because the indices count from its start, not from the
    // batch's first vertex; only `first` and `count` choose what is drawn.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(m_batcher.vertices().data());
    const int vertexCount = static_cast<int>(m_batcher.vertices().size());
    if (SDL_RenderGeometry(m_renderer, texture, vertices, vertexCount, m_batcher.indices().data() + first, count) != 0)
        Log::Warning(std::string("SdlRenderer: a batch was not drawn: ") + SDL_GetError());
}

bool SdlRenderer::BlitQuad(const DrawVertex* q) {
    // A quad covering no texels in either direction is refused, while u or v running backwards is
    // accepted and becomes a mirror in QuadsOnCpu().
    if (!FlatRect(q)) return false;
    // Corner 0 is the top-left one (DrawBatcher puts it first); the texture runs either way from it.
    return q[2].x > q[0].x && q[2].y > q[0].y && q[2].u != q[0].u && q[2].v != q[0].v;
}

namespace {

// A texel coordinate from a 0..1 one: float noise around a whole texel is taken as that texel
// (SDL truncates, and can land a texel short), anything else truncated as SDL does.
int Texel(float uv, int size) {
    // At t = 63.9996 the nearest whole texel is 0.0004 away, so the result is 64 where truncating
    // would give 63; 63.7 is not close enough and gives 63.
    const float t = uv * static_cast<float>(size);
    const float nearest = std::round(t);
    return static_cast<int>(std::fabs(t - nearest) < 1e-3f ? nearest : std::floor(t));
}

} // namespace

// Draws the batch's plain rectangles with QuadBlit and the rest of its triangles with SDL, in
// their order. A false return comes before anything is drawn, so the caller can give SDL the whole
// batch.
bool SdlRenderer::QuadsOnCpu(const DrawBatch& b, SDL_Texture* texture, int width, int height, SDL_Surface* screen) {
    if (b.count % 3 != 0) return false;
    if (!b.texels && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // Only streaming textures lock; the others stay SDL's to draw.
    if (width <= 0 || height <= 0 || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const QuadBlit::Source src{static_cast<const uint8_t*>(pixels), pitch, width, height};
    const QuadBlit::Target dst{static_cast<uint8_t*>(screen->pixels), screen->pitch, screen->w, screen->h,
                               LayoutOf(screen)};
    const PixelRect& c = m_batcher.clips()[static_cast<size_t>(b.clip)];
    const QuadBlit::Box clip{c.x, c.y, c.x + c.w, c.y + c.h};
    const int* idx = m_batcher.indices().data();
    const DrawVertex* v = m_batcher.vertices().data();
    const int end = b.first + b.count;
    // Pieces SDL must draw are gathered and sent just before the next rectangle, or at the end.
    // For a rectangle, a five-cornered piece and a rectangle, the first is blitted and this
    // becomes 6; the middle piece takes indices 6 to 14, and at 15 those nine go to SDL before the
    // second rectangle is blitted.
    int sdlFrom = b.first; // triangles from here on not drawn yet
    for (int i = b.first; i < end;) {
        // A piece: the triangles fanned from one corner.
        const int base = idx[i];
        // A fan repeats its first index in every triangle: 8, 9, 10, 8, 10, 11 is one piece of six
        // indices, and a longer fan cannot be a rectangle.
        int next = i + 3;
        while (next < end && idx[next] == base) next += 3;
        const bool quad = next - i == 6 && idx[i + 1] == base + 1 && idx[i + 2] == base + 2 && idx[i + 4] == base + 2 &&
                          idx[i + 5] == base + 3 && BlitQuad(v + base);
        if (quad) {
            if (sdlFrom < i) DrawWithSdl(b, texture, sdlFrom, i - sdlFrom);
            // What SDL has queued lands first; the rectangle goes over it.
            SDL_RenderFlush(m_renderer);
            const DrawVertex* q = v + base;
            // The source box is given low to high whichever way the texture runs, so the direction
            // travels separately: u from 0.75 to 0.25 on a 64-texel width gives columns 16 to 48
            // with mirror.x set.
            const QuadBlit::Mirror mirror{q[2].u < q[0].u, q[2].v < q[0].v};
            const QuadBlit::Box from{Texel(std::min(q[0].u, q[2].u), width), Texel(std::min(q[0].v, q[2].v), height),
                                     Texel(std::max(q[0].u, q[2].u), width), Texel(std::max(q[0].v, q[2].v), height)};
            const QuadBlit::Box to{static_cast<int>(q[0].x), static_cast<int>(q[0].y), static_cast<int>(q[2].x),
                                   static_cast<int>(q[2].y)};
            const uint8_t rgba[4] = {q[0].r, q[0].g, q[0].b, q[0].a};
            m_blit.Draw(dst, src, from, to, clip, rgba, mirror);
            ++m_blitted;
            sdlFrom = next;
        }
        i = next;
    }
    if (sdlFrom < end) DrawWithSdl(b, texture, sdlFrom, end - sdlFrom);
    // Nothing returns between the lock and here, so the texture is always given back.
    SDL_UnlockTexture(texture);
    return true;
}

// Queues the paints a newly built tree will need and holds the tree back until they are done, so
// that its first frame need not wait for them. The scale comes from the same CanvasScale() that
// Render() uses, so the jobs are described as that frame will describe them.
void SdlRenderer::PaintAheadOf(GameObject* root) {
    if (!root) return;
    const Vec2 out = outputSize();
    const float scale = CanvasScale(static_cast<int>(out.x), static_cast<int>(out.y));
    UIDrawList list;
    list.Build();
    SpriteJob sprite;
    TextJob text;
    std::vector<std::string> queued;
    for (const UIDrawItem& item : list.items()) {
        // Shown or not yet (a panel fading in), as long as it is in view.
        if (!item.visible || !DrawBatcher::InView(item) || !Under(item.graphic->gameObject(), root)) continue;
        if (item.graphic->kind() == Graphic::Kind::Image) {
            if (!sprite.Describe(static_cast<const Image&>(*item.graphic), item.world, scale)) continue;
            if (m_cache->Contains(sprite.key) || SpriteRegistry::Get().SolidOf(sprite.sprite)) continue;
            // Only keys the queue accepted are waited for.
            if (m_queue.Queue(sprite, SpriteRegistry::Get().PainterOf(sprite.sprite))) queued.push_back(sprite.key);
        } else {
            const auto& t = static_cast<const Text&>(*item.graphic);
            if (t.parsed().plain.empty()) continue;
            text.Describe(t, item.world, scale);
            if (!m_cache->Contains(text.key) && m_queue.Queue(text)) queued.push_back(text.key);
        }
    }
    // With nothing to wait for, the tree is not held and shows in the next frame.
    if (queued.empty()) return;
    for (Held& h : m_held)
        if (h.root.Get() == root) {
            // A tree already held gets the new keys but keeps its first start times, so repeated
            // builds cannot put off its showing without end.
            h.keys.insert(h.keys.end(), queued.begin(), queued.end());
            return;
        }
    m_held.push_back({root->ref(), std::move(queued), Time::time(), std::chrono::steady_clock::now()});
}

// The root counts as under itself; running out of parents, or starting from null, gives false.
bool SdlRenderer::Under(const GameObject* go, const GameObject* root) {
    while (go && go != root) go = go->parent();
    return go != nullptr;
}

void SdlRenderer::ReleaseHeld() {
    // A tree is shown once what was queued for it is painted, or after a
    // few frames of play in any case (the frame then paints what is
    // missing); a game not advancing (paused) waits a little longer.
    const auto now = std::chrono::steady_clock::now();
    // Entries whose root has been destroyed go first, so the Get() calls below meet only live
    // objects.
    std::erase_if(m_held, [&](const Held& h) {
        return !h.root || Time::time() - h.gameSince >= kHoldSeconds || now - h.since > kHoldLimit ||
               !m_queue.Pending(h.keys);
    });
    std::vector<const GameObject*> roots;
    for (const Held& h : m_held) roots.push_back(h.root.Get());
    // Called even with an empty list, or a tree released in this frame would stay left out.
    m_batcher.LeaveOut(std::move(roots));
}

// Moves a frame drawn ahead into the window's surface and carries on drawing there. A mismatch in
// size, pitch or format returns false with nothing changed; equal pitches are what let the rows be
// copied as one block.
bool SdlRenderer::ShowIn(SDL_Window* window) {
    SDL_Surface* shown = window && m_aheadPixels.data() ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown || shown->w != m_target->w || shown->h != m_target->h || shown->pitch != m_target->pitch ||
        shown->format->format != m_target->format->format || SDL_MUSTLOCK(shown))
        return false;
    SDL_RenderFlush(m_renderer);
    // In slices, each handed back once copied: the frame is never held
    // twice over, and the window's pages are backed a slice at a time
    // rather than one fault per page.
    constexpr size_t kSlice = 256 * 1024;
    const size_t bytes = static_cast<size_t>(shown->pitch) * static_cast<size_t>(shown->h);
    auto* to = static_cast<uint8_t*>(shown->pixels);
    // A 1920 by 1080 surface with a pitch of 7680 holds 8294400 bytes: 31 full slices and a last
    // one of 167936.
    for (size_t at = 0; at < bytes; at += kSlice) {
        const size_t n = std::min(kSlice, bytes - at);
        PageBuffer::Prefault(to + at, n);
        std::memcpy(to + at, m_aheadPixels.data() + at, n);
        m_aheadPixels.Release(at, at + n);
    }
    // A surface's pixels may be pointed elsewhere (SDL leaves them to their
    // owner): the renderer goes on drawing straight into the window's.
    m_target->pixels = shown->pixels;
    m_aheadPixels = PageBuffer();
    // From here on Render() and Present() check the window's surface before using it.
    m_shownIn = window;
    return true;
}

bool SdlRenderer::DrawsInWindow() const {
    // Only the window's surface as it is, never a resized window's freed one.
    const SDL_Surface* shown = SDL_GetWindowSurface(m_shownIn);
    return shown && shown->pixels == m_target->pixels && shown->w == m_target->w && shown->h == m_target->h &&
           shown->pitch == m_target->pitch;
}

void SdlRenderer::Present() {
    if (!m_shownIn) {
        SDL_RenderPresent(m_renderer);
        return;
    }
    SDL_RenderFlush(m_renderer);
    // SDL_RenderPresent() is not used here because the renderer belongs to the memory surface, not
    // to the window; pushing the window's surface is what shows the frame.
    if (DrawsInWindow() && SDL_UpdateWindowSurface(m_shownIn) != 0)
        Log::Warning(std::string("SdlRenderer: the frame was not shown: ") + SDL_GetError());
}

// Uses the size the last UpdateView() found and returns an empty canvas on failure, which
// SaveScreenshot() tests for. On a window it belongs between Render() and Present(), as SDL does
// not promise the back buffer's contents after presenting.
PixelCanvas SdlRenderer::ReadPixels() const {
    PixelCanvas out(m_outW, m_outH);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.pitch()) != 0) {
        Log::Error(std::string("SdlRenderer: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return out;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    const PixelCanvas frame = ReadPixels();
    if (frame.empty()) return false;
    return ImageCodec::SavePng(frame, path);
}

} // namespace engine
