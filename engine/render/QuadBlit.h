#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/FlatFill.h"

namespace engine {

// Blends a texture's axis-aligned rectangle over 32-bit pixels in place,
// modulated by a colour, as SDL's software renderer blends a texture copy
// (straight alpha: each channel s * m / 255, premultiplied by the modulated
// alpha, plus d * (255 - alpha) / 255), within a channel step or two of
// what SDL gives. A scaled copy is sampled bilinearly within the source
// rectangle, as SDL's linear stretch samples it. Several times faster than
// SDL there: SDL stretches every scaled copy into a temporary surface first
// and blends texels of another channel order one by one.
//
// Scratch rows are kept between calls, so drawing allocates nothing once
// the widest rectangle has been seen.
class QuadBlit {
public:
    // RGBA bytes, rows `pitch` bytes apart.
    struct Source {
        const uint8_t* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
    };
    struct Target {
        uint8_t* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
        FlatFill::Layout layout;
    };
    // Columns [x0, x1) and rows [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    // Which ways the texels run against the destination's.
    struct Mirror {
        bool x, y;
    };

    // Texels `from` of `src` drawn onto pixels `to` of `dst`, only where
    // they fall inside `clip` and the target; `rgba` modulates them.
    void Draw(const Target& dst, const Source& src, Box from, Box to, Box clip, const uint8_t rgba[4],
              Mirror mirror = {false, false});

private:
    // Per destination column or row: the source texel before it and the
    // weight of the one after, 0..255 of 256.
    struct Tap {
        int at = 0, weight = 0;
    };
    static void Taps(int srcStart, int srcSize, int dstSize, int first, int count, bool mirrored,
                     std::vector<Tap>& out);
    // Source rows y0 and y0 + 1 (`weight` of the lower) mixed, then sampled at m_columns, into m_row.
    const uint8_t* SampleRow(const Source& src, int y0, int weight, int count);
    void MixRows(const uint8_t* upper, const uint8_t* lower, int weight, int count, uint8_t* out) const;
    void SampleColumns(const uint8_t* row, int count, uint8_t* out) const;
    // SampleColumns, or a fill where the row's texels are all `texel` (true).
    bool Across(const uint8_t* row, int count, uint8_t* out, uint32_t& texel) const;

    std::vector<Tap> m_columns, m_rows;
    std::vector<uint16_t> m_weights;  // per column: its two texels' weights, each repeated for four channels
    int m_span0 = 0, m_span1 = 0;     // the source columns the taps read
    bool m_sameColumns = false;       // one source column a destination column
    bool m_columnsFirst = false;      // rows sampled across first, kept while rows share them
    std::vector<uint8_t> m_across[2]; // source rows sampled across, for m_columnsFirst
    int m_acrossRow[2] = {-1, -1};
    bool m_acrossUniform[2] = {false, false}; // the row one texel repeated, m_acrossTexel
    uint32_t m_acrossTexel[2] = {0, 0};
    std::vector<uint8_t> m_mixed; // two source rows mixed, over the span
    std::vector<uint8_t> m_row;   // the destination row's texels
};

} // namespace engine
