/*
 * Draws a rectangle of RGBA texels onto a surface of four-byte pixels, stretched, mirrored and
 * tinted as asked. Draw clips the boxes and, when the size changes or a mirror is set, has Taps
 * work out which two texels and what weight each target column and row reads. SampleRow then
 * yields one finished row at a time, still in RGBA order, and BlendRow tints it and writes it in
 * the target's byte order. The taps, weights, span and row buffers are members reused between
 * draws, so one object can run only one Draw at a time.
 */
#include "engine/render/QuadBlit.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// x / 255 for x up to 255 * 255, rounded down, without a division.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// How a row of source texels lands on the target's pixels.
struct Blend {
    // The defaults are never relied on for a real target: BlendFor overwrites the offsets from its
    // layout.
    int at[3] = {0, 1, 2}; // target byte of the texel's red, green and blue
    int alpha = -1;        // target byte of alpha; -1: the spare byte, written zero
    int spare = 3;
    unsigned mod[4] = {255, 255, 255, 255};
    bool modulated = false;
};

// Byte offsets 0 to 3 add up to 6, so without alpha the unused byte is what the three colours
// leave: red 2, green 1 and blue 0 give 3. A tint of four 255s leaves modulated false, which only
// saves work, as multiplying by 255 and dividing by it changes nothing.
Blend BlendFor(const FlatFill::Layout& l, const uint8_t rgba[4]) {
    Blend b;
    b.at[0] = l.red;
    b.at[1] = l.green;
    b.at[2] = l.blue;
    b.alpha = l.alpha;
    b.spare = l.alpha >= 0 ? l.alpha : 6 - (l.red + l.green + l.blue);
    for (int k = 0; k < 4; ++k) b.mod[k] = rgba[k];
    b.modulated = rgba[0] != 255 || rgba[1] != 255 || rgba[2] != 255 || rgba[3] != 255;
    return b;
}

// Texels have straight alpha, so the colour is multiplied by alpha here before the weakened target
// is added. Colour 200 at alpha 128 over 100 gives 100 + 49 = 149. Both parts round down and their
// weights add up to 255, so the sum cannot exceed a byte.
void BlendScalar(uint8_t* d, const uint8_t* s, int count, const Blend& b) {
    for (int i = 0; i < count; ++i, d += 4, s += 4) {
        unsigned a = s[3];
        if (b.modulated) a = Div255(a * b.mod[3]);
        if (a == 0) continue;
        const unsigned keep = 255 - a;
        for (int k = 0; k < 3; ++k) {
            unsigned c = s[k];
            if (b.modulated) c = Div255(c * b.mod[k]);
            if (a < 255) c = Div255(c * a);
            d[b.at[k]] = static_cast<uint8_t>(c + Div255(d[b.at[k]] * keep));
        }
        d[b.spare] = b.alpha >= 0 ? static_cast<uint8_t>(a + Div255(d[b.spare] * keep)) : 0;
    }
}

#if defined(__SSE2__)
// Red and blue at either end of the first three bytes, the spare or alpha byte last: the
// layouts of the screens SDL makes on little-endian machines.
bool VectorLayout(const Blend& b) { return b.at[1] == 1 && b.spare == 3 && (b.at[0] == 0 || b.at[0] == 2); }

// The same formula in unsigned 16-bit lanes. The largest input, 65025, grows to 65025 + 1 + 254 =
// 65280, which still fits.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Four pixels at a time, bytes widened to 16 bits; the scalar code finishes the row.
int BlendVector(uint8_t* d, const uint8_t* s, int count, const Blend& b) {
    const bool swap = b.at[0] == 2;
    const bool keepAlpha = b.alpha >= 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha32 = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i green32 = _mm_set1_epi32(0x0000FF00);
    const __m128i low32 = _mm_set1_epi32(0x000000FF);
    // Selects the three colour lanes of each pixel. Multiplying the texel by its alpha also
    // squares the alpha lane, so that lane is masked out and, for a target with alpha, filled
    // again from the plain alpha.
    const __m128i colour16 = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alpha16 = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i full16 = _mm_set1_epi16(255);
    // The modulating colour in the target's channel order.
    const short m0 = static_cast<short>(b.mod[swap ? 2 : 0]), m1 = static_cast<short>(b.mod[1]),
                m2 = static_cast<short>(b.mod[swap ? 0 : 2]), ma = static_cast<short>(b.mod[3]);
    const __m128i mod = _mm_setr_epi16(m0, m1, m2, ma, m0, m1, m2, ma);
    auto blendHalf = [&](__m128i src, __m128i dst) {
        if (b.modulated) src = Div255(_mm_mullo_epi16(src, mod));
        // Copies lane 3 of each pixel, its alpha after tinting, over all four of its lanes.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        __m128i premultiplied = _mm_and_si128(Div255(_mm_mullo_epi16(src, a)), colour16);
        if (keepAlpha) premultiplied = _mm_or_si128(premultiplied, _mm_and_si128(a, alpha16));
        return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(dst, _mm_sub_epi16(full16, a))));
    };
    int done = 0;
    for (; done + 4 <= count; done += 4, d += 16, s += 16) {
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        // Alpha is the last byte both before and after the red and blue swap, so this value stays
        // good for the opaque test further down.
        const __m128i alphas = _mm_and_si128(t, alpha32);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue; // all clear
        // Exchanges bytes 0 and 2 of each texel; green and alpha stay in place.
        if (swap)
            t = _mm_or_si128(_mm_or_si128(_mm_and_si128(t, _mm_or_si128(alpha32, green32)),
                                          _mm_and_si128(_mm_srli_epi32(t, 16), low32)),
                             _mm_slli_epi32(_mm_and_si128(t, low32), 16));
        if (!b.modulated && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alpha32)) == 0xFFFF) {
            // All opaque: the texels as they are.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), keepAlpha ? t : _mm_andnot_si128(alpha32, t));
            continue;
        }
        // A clear texel among the four needs no branch: it adds 0 and keeps 255/255 of the
        // target's colour.
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        const __m128i lo = blendHalf(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(px, zero));
        const __m128i hi = blendHalf(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(px, zero));
        __m128i out = _mm_packus_epi16(lo, hi);
        if (!keepAlpha) out = _mm_andnot_si128(alpha32, out);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
    }
    return done;
}
#endif

// The vector code takes the largest multiple of four and reports it; of 10 pixels it does 8 and
// leaves 2. For other layouts done stays 0 and the scalar code does the whole row.
void BlendRow(uint8_t* d, const uint8_t* s, int count, const Blend& b) {
    int done = 0;
#if defined(__SSE2__)
    if (VectorLayout(b)) done = BlendVector(d, s, count, b);
#endif
    BlendScalar(d + static_cast<long>(done) * 4, s + static_cast<long>(done) * 4, count - done, b);
}

} // namespace

// Fills one tap per visible target pixel: the first of two neighbouring texels, and the share out
// of 256 that the second one gets. Two texels over four pixels give a step of 32768 and positions
// -16384, 16384, 49152 and 81920, hence second-texel shares of 0, 64, 192 and 256. Both sizes must
// be above zero, which Draw checks first.
void QuadBlit::Taps(int srcStart, int srcSize, int dstSize, int first, int count, bool mirrored,
                    std::vector<Tap>& out) {
    // Destination pixel centres mapped into the source in 16.16 fixed point, as SDL's linear
    // stretch maps them; beyond the outer texel centres the edge texel is repeated.
    const int64_t step = (static_cast<int64_t>(srcSize) << 16) / dstSize;
    // Half a step is the centre of the first target pixel; taking off half a texel (0x8000)
    // measures it from the first texel's centre. At equal sizes this is exactly 0, so no blur
    // appears.
    const int64_t start = (step + 1) / 2 - 0x8000;
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A mirrored copy reads the columns of the plain one from the far end.
        const int64_t at = start + (mirrored ? dstSize - 1 - (first + i) : first + i) * step;
        Tap t;
        if (at > 0) {
            t.at = static_cast<int>(at >> 16);
            t.weight = static_cast<int>((at & 0xFFFF) >> 8);
        }
        // The last texel as all of the pair ending there: every tap reads two texels in range.
        if (t.at >= srcSize - 1) t = srcSize > 1 ? Tap{srcSize - 2, 256} : Tap{0, 0};
        // Added after the range check, which counts from the start of the source box.
        t.at += srcStart;
        out[static_cast<size_t>(i)] = t;
    }
}

// Mixes byte by byte, all four channels alike, with weight from 0 to 256 being the lower row's
// share. Bytes 100 and 200 at weight 64 give (19200 + 12800 + 128) >> 8 = 125. The sum is at most
// 255 * 256 + 128 = 65408, so 16-bit lanes hold it.
void QuadBlit::MixRows(const uint8_t* upper, const uint8_t* lower, int weight, int count, uint8_t* out) const {
    const unsigned w = static_cast<unsigned>(weight), keep = 256 - w;
    const int n = count * 4;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i wk = _mm_set1_epi16(static_cast<short>(keep)), ww = _mm_set1_epi16(static_cast<short>(w));
    auto mix = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, wk), _mm_mullo_epi16(b, ww)), half), 8);
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
        const __m128i lo = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i hi = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) out[i] = static_cast<uint8_t>((upper[i] * keep + lower[i] * w + 128) >> 8);
}

// The row passed in begins at texel m_span0, not at the texture's edge, so that offset is taken
// off each tap.
void QuadBlit::SampleColumns(const uint8_t* row, int count, uint8_t* out) const {
    int i = 0;
#if defined(__SSE2__)
    // Two columns at a time: each one's two texels weighted in 16-bit lanes, the halves added.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    // Needs eight weights per column in m_weights, four for the first texel and then four for the
    // second, as Draw lays them out.
    auto weighted = [&](int column) {
        const uint8_t* p = row + static_cast<long>(m_columns[static_cast<size_t>(column)].at - m_span0) * 4;
        int64_t two;
        std::memcpy(&two, p, 8);
        const __m128i px = _mm_unpacklo_epi8(_mm_cvtsi64_si128(two), zero);
        const __m128i x =
            _mm_mullo_epi16(px, _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_weights.data() + column * 8)));
        return _mm_add_epi16(x, _mm_srli_si128(x, 8));
    };
    // Each load takes 8 bytes, two texels, so a span of a single texel has to go to the scalar
    // loop.
    for (const bool pairs = m_span1 - m_span0 > 1; pairs && i + 2 <= count; i += 2) {
        const __m128i both = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(weighted(i), weighted(i + 1)), half), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i * 4), _mm_packus_epi16(both, both));
    }
#endif
    for (; i < count; ++i) {
        const Tap& t = m_columns[static_cast<size_t>(i)];
        const uint8_t* p = row + static_cast<long>(t.at - m_span0) * 4;
        const unsigned w = static_cast<unsigned>(t.weight), keep = 256 - w;
        // The second texel is read only if it has weight; in a one-texel source there is none to
        // read.
        for (int k = 0; k < 4; ++k)
            out[i * 4 + k] = static_cast<uint8_t>((p[k] * keep + (w ? p[k + 4] * w : 0) + 128) >> 8);
    }
}

// Fills out in either case. The return value says whether the whole span was one colour, and only
// then does texel describe the row.
bool QuadBlit::Across(const uint8_t* row, int count, uint8_t* out, uint32_t& texel) const {
    // A row of one texel repeated (a nine-slice's plain middle) samples to that texel.
    std::memcpy(&texel, row, 4);
    const int span = m_span1 - m_span0;
    int same = 1;
    for (uint32_t t = texel; same < span; ++same) {
        std::memcpy(&t, row + same * 4, 4);
        if (t != texel) break;
    }
    if (same < span) {
        SampleColumns(row, count, out);
        return false;
    }
    for (int i = 0; i < count; ++i) std::memcpy(out + i * 4, &texel, 4);
    return true;
}

// Returns count RGBA texels for one target row. The pointer may lead into the source itself or
// into one of the shared buffers, so it must be used before the next call. Row y0 + 1 is touched
// only when weight is above 0, since a source one row high has no second row.
const uint8_t* QuadBlit::SampleRow(const Source& src, int y0, int weight, int count) {
    const auto rowAt = [&](int y) {
        return src.pixels + static_cast<long>(y) * src.pitch + static_cast<long>(m_span0) * 4;
    };
    if (m_columnsFirst) {
        // Stretched taller, neighbouring rows read the same source rows: each is sampled once.
        const auto across = [&](int y, int keep) {
            for (int k = 0; k < 2; ++k)
                if (m_acrossRow[k] == y) return k;
            // Reuses the slot that does not hold the other row of the pair. Going from rows 3 and
            // 4 to rows 4 and 5, row 4 is found and row 5 replaces row 3; a mirrored draw walks
            // the other way and works the same.
            const int k = m_acrossRow[0] == keep ? 1 : 0;
            m_acrossUniform[k] = Across(rowAt(y), count, m_across[k].data(), m_acrossTexel[k]);
            m_acrossRow[k] = y;
            return k;
        };
        const int upper = across(y0, y0 + 1);
        if (weight == 0) return m_across[upper].data();
        const int lower = across(y0 + 1, y0);
        // Mixing two equal plain rows would give the same row again, so the mix is skipped.
        if (m_acrossUniform[upper] && m_acrossUniform[lower] && m_acrossTexel[upper] == m_acrossTexel[lower])
            return m_across[upper].data();
        MixRows(m_across[upper].data(), m_across[lower].data(), weight, count, m_row.data());
        return m_row.data();
    }
    // When not stretched taller, the two source rows are mixed first, so the columns are sampled
    // once per target row instead of twice.
    const uint8_t* row = rowAt(y0);
    if (weight > 0) {
        MixRows(row, rowAt(y0 + 1), weight, m_span1 - m_span0, m_mixed.data());
        row = m_mixed.data();
    }
    // Stretched only up and down (a nine-slice's side), the mixed row is the row drawn.
    if (m_sameColumns) return row;
    uint32_t texel = 0;
    Across(row, count, m_row.data(), texel);
    return m_row.data();
}

// The boxes are half open, and rgba is the tint, with 255 leaving a channel as it is. Clipping
// limits which pixels are drawn but never the scale, which comes from the full destination box:
// one starting at x = -10 begins its taps at pixel 10, so the visible part looks just as it would
// in an unclipped draw.
void QuadBlit::Draw(const Target& dst, const Source& src, Box from, Box to, Box clip, const uint8_t rgba[4],
                    Mirror mirror) {
    if (!dst.pixels || !src.pixels || to.empty() || rgba[3] == 0) return;
    // SDL cuts the source rectangle to the texture and stretches what is left over the destination.
    from = Box{std::max(from.x0, 0), std::max(from.y0, 0), std::min(from.x1, src.width), std::min(from.y1, src.height)};
    const Box c{std::max({to.x0, clip.x0, 0}), std::max({to.y0, clip.y0, 0}), std::min({to.x1, clip.x1, dst.width}),
                std::min({to.y1, clip.y1, dst.height})};
    if (from.empty() || c.empty()) return;
    const int sw = from.x1 - from.x0, sh = from.y1 - from.y0, dw = to.x1 - to.x0, dh = to.y1 - to.y0;
    const int count = c.x1 - c.x0;
    // A mirror at equal size also needs the taps, because the plain path can only read texels
    // forwards.
    const bool scaled = sw != dw || sh != dh || mirror.x || mirror.y;
    if (scaled) {
        Taps(from.x0, sw, dw, c.x0 - to.x0, count, mirror.x, m_columns);
        Taps(from.y0, sh, dh, c.y0 - to.y0, c.y1 - c.y0, mirror.y, m_rows);
        m_sameColumns = sw == dw && !mirror.x;
        // Mirrored taps run from high to low, so either end may hold the smallest.
        const int first = std::min(m_columns.front().at, m_columns.back().at);
        const int last = std::max(m_columns.front().at, m_columns.back().at);
        m_span0 = m_sameColumns ? from.x0 + c.x0 - to.x0 : first;
        // One past the last texel read. A tap also reads its right neighbour, hence last + 1, held
        // inside the source box for a source one texel wide. With equal columns the span is just
        // the visible texels.
        m_span1 = m_sameColumns ? m_span0 + count : std::min(last + 1, from.x1 - 1) + 1;
        // Mixed rows hold the source span and sampled rows hold count texels, so the larger of the
        // two fits both. The buffers grow together, which is why testing m_row is enough.
        const size_t n = static_cast<size_t>(std::max(count, m_span1 - m_span0)) * 4;
        if (m_row.size() < n) {
            m_row.resize(n);
            m_mixed.resize(n);
            for (std::vector<uint8_t>& row : m_across) row.resize(n);
        }
        m_columnsFirst = !m_sameColumns && sh < dh;
        // Forgets the rows kept from the previous draw, which may come from another source or
        // other columns. Real row numbers start at 0, so -1 matches none.
        m_acrossRow[0] = m_acrossRow[1] = -1;
        if (m_weights.size() < static_cast<size_t>(count) * 8) m_weights.resize(static_cast<size_t>(count) * 8);
        for (int i = 0; i < count; ++i) {
            const int w = m_columns[static_cast<size_t>(i)].weight;
            std::fill_n(m_weights.begin() + i * 8, 4, static_cast<uint16_t>(256 - w));
            std::fill_n(m_weights.begin() + i * 8 + 4, 4, static_cast<uint16_t>(w));
        }
    }
    const Blend blend = BlendFor(dst.layout, rgba);
    for (int y = c.y0; y < c.y1; ++y) {
        const uint8_t* texels;
        if (scaled) {
            const Tap& t = m_rows[static_cast<size_t>(y - c.y0)];
            texels = SampleRow(src, t.at, t.weight, count);
        } else {
            // At equal size and without a mirror the texels are read straight from the source,
            // with the clipped offset applied to both axes.
            texels = src.pixels + static_cast<long>(from.y0 + y - to.y0) * src.pitch +
                     static_cast<long>(from.x0 + c.x0 - to.x0) * 4;
        }
        BlendRow(dst.pixels + static_cast<long>(y) * dst.pitch + static_cast<long>(c.x0) * 4, texels, count, blend);
    }
}

} // namespace engine
