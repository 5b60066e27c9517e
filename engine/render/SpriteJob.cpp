#include "engine/render/SpriteJob.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

Rect FitAspect(Rect r, Vec2 native) {
    if (native.x <= 0 || native.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float aspect = native.x / native.y;
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        r.x += (r.w - w) / 2;
        r.w = w;
    } else {
        const float h = r.w / aspect;
        r.y += (r.h - h) / 2;
        r.h = h;
    }
    return r;
}

} // namespace

float SpriteJob::Quantize(float s) {
    // Texture resolution follows the object's scale in half-octave steps, so
    // a scale tween re-paints a sprite a couple of times rather than every frame.
    if (!(s > 1e-4f) || !std::isfinite(s)) return 1.0f;
    const float steps = std::round(std::log2(s) * 2.0f) / 2.0f;
    return std::clamp(std::exp2(steps), 0.25f, 4.0f);
}

void SpriteJob::AppendInt(std::string& s, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
    s.push_back(',');
}

bool SpriteJob::Describe(const Image& img, const Affine2& m, float scale) {
    rect = img.LocalRect();
    if (img.preserveAspect() && !img.sprite().empty())
        rect = FitAspect(rect, SpriteRegistry::Get().NativeSize(img.sprite()));
    if (img.sprite().empty()) return false;
    const float qx = Quantize(std::hypot(m.a, m.b)), qy = Quantize(std::hypot(m.c, m.d));
    sprite.assign(img.sprite());
    width = std::clamp(static_cast<int>(std::lround(rect.w * scale * qx)), 1, kMaxTexture);
    height = std::clamp(static_cast<int>(std::lround(rect.h * scale * qy)), 1, kMaxTexture);
    pixelsPerUnit = scale * std::sqrt(qx * qy);
    key.assign("s|");
    key.append(sprite);
    key.push_back('|');
    AppendInt(key, width);
    AppendInt(key, height);
    AppendInt(key, std::lround(pixelsPerUnit * 100));
    return true;
}

PixelCanvas SpriteJob::Paint() const {
    PixelCanvas canvas(width, height);
    SpriteRegistry::Get().Paint(sprite, canvas, pixelsPerUnit);
    return canvas;
}

} // namespace engine
