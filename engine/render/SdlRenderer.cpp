#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/DrawCost.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"

namespace engine {
namespace {

constexpr float kHalfW = UICoordinates::kWidth / 2, kHalfH = UICoordinates::kHeight / 2;

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

int ColumnOf(TextAnchor a) { return static_cast<int>(a) % 3; }
int RowOf(TextAnchor a) { return static_cast<int>(a) / 3; }

// The point on the rect's edge in direction `a` (radians) from its centre.
Vec2 EdgePoint(Rect r, float a) {
    const float hw = r.w / 2, hh = r.h / 2, c = std::cos(a), s = std::sin(a);
    float t = 1e30f;
    if (std::fabs(c) > 1e-6f) t = std::min(t, hw / std::fabs(c));
    if (std::fabs(s) > 1e-6f) t = std::min(t, hh / std::fabs(s));
    return {r.x + hw + c * t, r.y + hh + s * t};
}

float RadialStart(int origin) {
    constexpr float kPi = 3.14159265f;
    switch (origin) {
    case Image::kRadialRight: return 0;
    case Image::kRadialTop: return kPi / 2;
    case Image::kRadialLeft: return kPi;
    default: return -kPi / 2;
    }
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync, std::unique_ptr<PaintAhead> ahead) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (ahead) ahead->Wait();
    if (!r) {
        Log::Error(std::string("SdlRenderer: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(r, nullptr));
    renderer->Adopt(std::move(ahead));
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        Log::Error(std::string("SdlRenderer: no off-screen renderer: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, target));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : m_renderer(renderer), m_target(target), m_cache(std::make_unique<TextureCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_spriteSub = SpriteRegistry::Get().changed.Subscribe([this](const std::string& name) { m_cache->DropPrefix("s|" + name); });
    UpdateView();
}

SdlRenderer::~SdlRenderer() {
    m_cache.reset();
    SDL_DestroyRenderer(m_renderer);
    if (m_target) SDL_FreeSurface(m_target);
}

void SdlRenderer::Adopt(std::unique_ptr<PaintAhead> ahead) {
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
    m_ox = std::round((m_outW - UICoordinates::kWidth * m_scale) / 2);
    m_oy = std::round((m_outH - UICoordinates::kHeight * m_scale) / 2);
}

Vec2 SdlRenderer::ToPixels(const Affine2& world, float x, float y) const {
    const Vec2 p = world.Apply({x, y});
    return {m_ox + (p.x + kHalfW) * m_scale, m_oy + (kHalfH - p.y) * m_scale};
}

void SdlRenderer::Render() {
    ++m_frame;
    m_drawCalls = 0;
    UpdateView();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const SDL_Color c = ToSdl(m_clear);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
    m_clipSet = false;
    m_list.Build();
    for (const UIDrawItem& item : m_list.items())
        if (DrawCost::Shows(item)) Draw(item);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_cache->Trim(m_frame);
    m_ahead.reset();
}

void SdlRenderer::Present() { SDL_RenderPresent(m_renderer); }

void SdlRenderer::ApplyClip(const UIDrawItem& item) {
    Rect clip = UICoordinates::Bounds();
    if (item.clipped) {
        const float x0 = std::max(clip.x, item.clip.x), y0 = std::max(clip.y, item.clip.y);
        const float x1 = std::min(clip.x + clip.w, item.clip.x + item.clip.w);
        const float y1 = std::min(clip.y + clip.h, item.clip.y + item.clip.h);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    if (m_clipSet && clip.x == m_clip.x && clip.y == m_clip.y && clip.w == m_clip.w && clip.h == m_clip.h) return;
    m_clip = clip;
    m_clipSet = true;
    const int x0 = static_cast<int>(std::floor(m_ox + (clip.x + kHalfW) * m_scale));
    const int x1 = static_cast<int>(std::ceil(m_ox + (clip.x + clip.w + kHalfW) * m_scale));
    const int y0 = static_cast<int>(std::floor(m_oy + (kHalfH - clip.y - clip.h) * m_scale));
    const int y1 = static_cast<int>(std::ceil(m_oy + (kHalfH - clip.y) * m_scale));
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderer::Draw(const UIDrawItem& item) {
    ApplyClip(item);
    if (item.graphic->kind() == Graphic::Kind::Image) {
        DrawImage(item, static_cast<const Image&>(*item.graphic));
    } else {
        DrawText(item, static_cast<const Text&>(*item.graphic));
    }
}

SDL_Texture* SdlRenderer::SpriteTexture() {
    const SpriteJob& job = m_spriteJob;
    if (TextureCache::Entry* e = m_cache->Find(job.key, m_frame)) return e->fill;
    PixelCanvas canvas;
    if (!m_ahead || !m_ahead->TakeSprite(job.key, canvas)) canvas = job.Paint();
    return m_cache->Insert(job.key, canvas, nullptr, m_frame)->fill;
}

void SdlRenderer::AddFan(const Affine2& world, const Vertex* v, int n, Color top, Color bottom, float yTop,
                         float yBottom) {
    const bool snap = n == 4 && std::fabs(world.b) < 1e-5f && std::fabs(world.c) < 1e-5f;
    const bool gradient = !(top == bottom) && yTop != yBottom;
    const int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < n; ++i) {
        Vec2 p = ToPixels(world, v[i].x, v[i].y);
        if (snap) p = {std::round(p.x), std::round(p.y)};
        const Color c = gradient ? Color::Lerp(top, bottom, std::clamp((yTop - v[i].y) / (yTop - yBottom), 0.0f, 1.0f)) : top;
        m_vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdl(c), SDL_FPoint{v[i].u, v[i].v}});
    }
    for (int i = 1; i + 1 < n; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
    }
}

void SdlRenderer::Submit(SDL_Texture* texture) {
    if (!m_vertices.empty())
        if (SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                               m_indices.data(), static_cast<int>(m_indices.size())) == 0)
            ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

void SdlRenderer::DrawImage(const UIDrawItem& item, const Image& img) {
    const Affine2& m = item.world;
    SDL_Texture* tex = nullptr;
    if (m_spriteJob.Describe(img, m, m_scale)) {
        tex = SpriteTexture();
        if (!tex) return;
    }
    const Rect r = m_spriteJob.rect;
    const float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    auto at = [&](float x, float y) { return Vertex{x, y, (x - x0) / r.w, (y1 - y) / r.h}; };
    m_poly.clear();
    const float f = img.visibleFill();
    if (f >= 1.0f || img.fillMethod() == Image::FillMethod::Horizontal || img.fillMethod() == Image::FillMethod::Vertical) {
        float ax = x0, bx = x1, ay = y0, by = y1;
        if (f < 1.0f && img.fillMethod() == Image::FillMethod::Horizontal) {
            if (img.fillOrigin() == Image::kOriginRight) {
                ax = x1 - f * r.w;
            } else {
                bx = x0 + f * r.w;
            }
        } else if (f < 1.0f) {
            if (img.fillOrigin() == Image::kOriginTop) {
                ay = y1 - f * r.h;
            } else {
                by = y0 + f * r.h;
            }
        }
        m_poly.assign({at(ax, ay), at(bx, ay), at(bx, by), at(ax, by)});
    } else {
        // A pie from the centre, through the rect's corners on the way.
        constexpr float kTwoPi = 6.2831853f;
        const float start = RadialStart(img.fillOrigin()), dir = img.fillClockwise() ? -1.0f : 1.0f;
        const float sweep = f * kTwoPi;
        m_poly.push_back(at(x0 + r.w / 2, y0 + r.h / 2));
        auto addAngle = [&](float t) {
            const Vec2 p = EdgePoint(r, start + dir * t);
            m_poly.push_back(at(p.x, p.y));
        };
        addAngle(0);
        const float corners[4] = {std::atan2(r.h, r.w), std::atan2(r.h, -r.w), std::atan2(-r.h, -r.w), std::atan2(-r.h, r.w)};
        float passed[4];
        int count = 0;
        for (float c : corners) {
            float t = std::fmod((c - start) * dir + 2 * kTwoPi, kTwoPi);
            if (t > 0 && t < sweep) passed[count++] = t;
        }
        std::sort(passed, passed + count);
        for (int i = 0; i < count; ++i) addAngle(passed[i]);
        addAngle(sweep);
    }
    const Color c = Mul(img.color(), item.tint);
    AddFan(m, m_poly.data(), static_cast<int>(m_poly.size()), c, c, 0, 0);
    Submit(tex);
}

void SdlRenderer::DrawText(const UIDrawItem& item, const Text& t) {
    const Rect r = t.LocalRect();
    const Affine2& m = item.world;
    m_textJob.Describe(t, m, m_scale);
    const TextJob& job = m_textJob;
    const float ppx = job.pixelsPerUnit;
    const bool baked = job.baked;
    TextureCache::Entry* e = m_cache->Find(job.key, m_frame);
    if (!e) {
        TextBitmap bmp;
        if (!m_ahead || !m_ahead->TakeText(job.key, bmp)) bmp = job.Set();
        e = m_cache->Insert(job.key, bmp.fill, &bmp.outline, m_frame);
        e->lines = bmp.lines;
        e->margin = bmp.margin;
    }
    if (!e->fill) return;

    const float bw = e->width / ppx, bh = e->height / ppx, mg = e->margin / ppx;
    const int col = ColumnOf(t.effectiveAlignment()), row = RowOf(t.effectiveAlignment());
    const float x = col == 0 ? r.x - mg : col == 1 ? r.x + (r.w - bw) / 2 : r.x + r.w - bw + mg;
    const float top = row == 0 ? r.y + r.h + mg : row == 1 ? r.y + (r.h + bh) / 2 : r.y + bh - mg;
    const Vertex quad[4] = {{x, top - bh, 0, 1}, {x + bw, top - bh, 1, 1}, {x + bw, top, 1, 0}, {x, top, 0, 0}};
    const float alpha = t.color().a;

    if (e->outline) {
        Color oc = Mul(t.outlineColor(), item.tint);
        oc.a *= alpha;
        AddFan(m, quad, 4, oc, oc, 0, 0);
        Submit(e->outline);
    }
    if (const auto& g = t.gradient()) {
        for (const TextBitmap::Line& line : e->lines) {
            const float yt = top - line.top / ppx, yb = top - (line.top + line.height) / ppx;
            const float vt = static_cast<float>(line.top) / e->height;
            const float vb = static_cast<float>(line.top + line.height) / e->height;
            const Vertex band[4] = {{x, yb, 0, vb}, {x + bw, yb, 1, vb}, {x + bw, yt, 1, vt}, {x, yt, 0, vt}};
            Color ct = Mul(g->top, item.tint), cb = Mul(g->bottom, item.tint);
            ct.a *= alpha;
            cb.a *= alpha;
            AddFan(m, band, 4, ct, cb, yt, yb);
        }
    } else {
        const Color c = baked ? Color{item.tint.r, item.tint.g, item.tint.b, alpha * item.tint.a} : Mul(t.color(), item.tint);
        AddFan(m, quad, 4, c, c, 0, 0);
    }
    Submit(e->fill);
}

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
