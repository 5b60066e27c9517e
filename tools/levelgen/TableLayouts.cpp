#include "tools/levelgen/TableLayouts.h"

#include <algorithm>
#include <cmath>

namespace {

using Slot = TableLayouts::Slot;

// Column step (a card's width and a little air) and row step (under half a card's height, so
// each row half covers the row behind it).
constexpr int kColumnStep = 104;
constexpr int kRowStep = 62;
constexpr int kTopY = 260;
constexpr int kMaxColumns = 6;

// Rows from the back (top of the screen) to the front, centred, the front rows dealt last.
std::vector<Slot> Rows(const std::vector<int>& widths, int angleStep) {
    std::vector<Slot> out;
    for (std::size_t r = 0; r < widths.size(); ++r) {
        const int w = widths[r];
        const int y = kTopY - static_cast<int>(r) * kRowStep;
        for (int c = 0; c < w; ++c) {
            const int x = (2 * c - (w - 1)) * kColumnStep / 2;
            out.push_back({x, y, angleStep * (2 * c - (w - 1)) / 2});
        }
    }
    return out;
}

// Widths that add up to `cards`, each row at most kMaxColumns wide; `grow` widens each next row.
std::vector<int> Widths(int cards, int first, int grow) {
    std::vector<int> widths;
    int w = first;
    while (cards > 0) {
        const int take = std::min({w, cards, kMaxColumns});
        widths.push_back(take);
        cards -= take;
        w = std::clamp(w + grow, 2, kMaxColumns);
    }
    return widths;
}

std::vector<Slot> Piles(int cards) {
    // Piles of up to four, each card a step lower than the one under it.
    const int piles = std::clamp((cards + 3) / 4, 2, kMaxColumns);
    std::vector<Slot> out;
    for (int layer = 0; static_cast<int>(out.size()) < cards; ++layer)
        for (int p = 0; p < piles && static_cast<int>(out.size()) < cards; ++p)
            out.push_back({(2 * p - (piles - 1)) * kColumnStep / 2, kTopY - 40 - layer * 36, 0});
    return out;
}

} // namespace

std::vector<Slot> TableLayouts::Make(Shape shape, int cards) {
    switch (shape) {
    case Shape::Pyramid: return Rows(Widths(cards, 2, 1), 0);
    case Shape::Fan: return Rows(Widths(cards, kMaxColumns - 1, 0), 8);
    case Shape::Piles:
    case Shape::Count: break;
    }
    return Piles(cards);
}

const char* TableLayouts::NameOf(Shape shape) {
    switch (shape) {
    case Shape::Pyramid: return "pyramid";
    case Shape::Fan: return "fan";
    case Shape::Piles: return "piles";
    case Shape::Count: break;
    }
    return "?";
}
