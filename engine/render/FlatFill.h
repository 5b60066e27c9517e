#pragma once
#include <cstdint>

namespace engine {

// Blends a flat colour over a rectangle of 32-bit pixels in place, giving
// exactly what SDL's software renderer gives for a blended fill (each
// channel d * (255 - a) / 255 + c * a / 255, rounded down), several times
// faster: a full-screen dimming mask is most of a software frame otherwise.
class FlatFill {
public:
    // Where the channels lie in a pixel's four bytes, and the colour there.
    struct Layout {
        int red = 0, green = 1, blue = 2;
        int alpha = -1; // -1: the fourth byte is unused and left zero, as SDL writes it
    };

    // Rows [y0, y1) and columns [x0, x1) of an image `pitch` bytes a row.
    static void Blend(uint8_t* pixels, int pitch, int x0, int y0, int x1, int y1, const Layout& layout, uint8_t r,
                      uint8_t g, uint8_t b, uint8_t a);
};

} // namespace engine
