#pragma once
#include <cstddef>
#include <set>

#include "engine/render/PixelCanvas.h"

namespace qvtest {

// How many colours a sparse grid of a shot's pixels holds: a drawn scene has
// many, a blank or cleared frame one or two.
inline size_t ColoursOf(const engine::PixelCanvas& img) {
    std::set<unsigned> colours;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) {
            const engine::Color c = img.Get(x, y);
            colours.insert((unsigned(c.r * 255) << 16) | (unsigned(c.g * 255) << 8) | unsigned(c.b * 255));
        }
    return colours.size();
}

} // namespace qvtest
