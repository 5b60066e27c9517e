/*
 * Turns the colour and its alpha into one multiplier and one addend per pixel byte, then applies
 * them to the rectangle row by row. With SSE2 whole groups of four pixels go through the vector
 * path and the rest of the row through the scalar one. Both do the same integer arithmetic, so a
 * pixel's result does not depend on which path it took.
 */
#include "engine/render/FlatFill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// x / 255 for x up to 255 * 255, without a division.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

struct Weights {
    uint16_t keep[4]; // 255 - a per byte (0 for a byte forced to zero)
    uint8_t add[4];   // c * a / 255 per byte
};

// For c = 200 and a = 128, keep is 127 and add is 25600 / 255 = 100; a byte of 100 then becomes
// 12700 / 255 = 49, plus 100, so 149.
Weights WeightsFor(const FlatFill::Layout& l, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Weights w{};
    const unsigned inva = 255u - a;
    const struct {
        int at;
        uint8_t c;
    } channels[] = {{l.red, r}, {l.green, g}, {l.blue, b}, {l.alpha, 255}};
    for (const auto& ch : channels) {
        // A channel placed at -1 is skipped. The byte no channel claims keeps both weights at 0,
        // so it is written as zero.
        if (ch.at < 0 || ch.at > 3) continue;
        w.keep[ch.at] = static_cast<uint16_t>(inva);
        w.add[ch.at] = static_cast<uint8_t>(Div255(static_cast<unsigned>(ch.c) * a));
    }
    return w;
}

// The sum fits a byte: the kept part is at most 255 - a and the added part at most a.
void BlendScalar(uint8_t* p, int count, const Weights& w) {
    for (int i = 0; i < count; ++i, p += 4)
        for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(Div255(p[k] * static_cast<unsigned>(w.keep[k])) + w.add[k]);
}

#if defined(__SSE2__)
// Four pixels at a time: bytes widened to 16 bits, multiplied, divided by 255 and narrowed.
int BlendVector(uint8_t* p, int count, const Weights& w) {
    // The setr forms put their first argument in the lowest lane, matching the byte order in
    // memory. Each half register holds two pixels, so the four weights appear twice.
    const __m128i keep = _mm_setr_epi16(static_cast<short>(w.keep[0]), static_cast<short>(w.keep[1]),
                                        static_cast<short>(w.keep[2]), static_cast<short>(w.keep[3]),
                                        static_cast<short>(w.keep[0]), static_cast<short>(w.keep[1]),
                                        static_cast<short>(w.keep[2]), static_cast<short>(w.keep[3]));
    const __m128i add = _mm_setr_epi8(static_cast<char>(w.add[0]), static_cast<char>(w.add[1]),
                                      static_cast<char>(w.add[2]), static_cast<char>(w.add[3]),
                                      static_cast<char>(w.add[0]), static_cast<char>(w.add[1]),
                                      static_cast<char>(w.add[2]), static_cast<char>(w.add[3]),
                                      static_cast<char>(w.add[0]), static_cast<char>(w.add[1]),
                                      static_cast<char>(w.add[2]), static_cast<char>(w.add[3]),
                                      static_cast<char>(w.add[0]), static_cast<char>(w.add[1]),
                                      static_cast<char>(w.add[2]), static_cast<char>(w.add[3]));
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    auto scale = [&](__m128i half) {
        // The product is at most 65025 and the sum at most 65025 + 1 + 254 = 65280, so unsigned
        // 16-bit lanes do not overflow.
        const __m128i x = _mm_mullo_epi16(half, keep);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    int done = 0;
    // Handles only whole groups: for 7 pixels it returns 4, and the caller blends the other 3.
    for (; done + 4 <= count; done += 4, p += 16) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i lo = scale(_mm_unpacklo_epi8(px, zero)), hi = scale(_mm_unpackhi_epi8(px, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_add_epi8(_mm_packus_epi16(lo, hi), add));
    }
    return done;
}
#endif

} // namespace

void FlatFill::Blend(uint8_t* pixels, int pitch, int x0, int y0, int x1, int y1, const Layout& layout, uint8_t r,
                     uint8_t g, uint8_t b, uint8_t a) {
    // An empty or inverted rectangle draws nothing. The rectangle is not cut to the image, so
    // callers must pass one that lies inside it.
    if (!pixels || x1 <= x0 || y1 <= y0) return;
    const Weights w = WeightsFor(layout, r, g, b, a);
    const int count = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = pixels + static_cast<long>(y) * pitch + static_cast<long>(x0) * 4;
        int done = 0;
#if defined(__SSE2__)
        done = BlendVector(row, count, w);
#endif
        BlendScalar(row + static_cast<long>(done) * 4, count - done, w);
    }
}

} // namespace engine
