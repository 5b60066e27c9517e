#include "tools/levelgen/TableLayouts.h"

#include <algorithm>
#include <cmath>

#include "game/cardgame/board/CardCover.h"

namespace {

using Slot = TableLayouts::Slot;

struct Point {
    double x = 0;
    double y = 0;
    double angle = 0;
};

constexpr double kPi = 3.14159265358979323846;

// A card's drawn size, a little air between neighbours, and a row step of under half a card's
// height so that each row half covers the row behind it.
struct Grid {
    explicit Grid(float scale)
        : width(2 * CardCover::kHalfWidth * CardCover::kViewScale * scale),
          height(2 * CardCover::kHalfHeight * CardCover::kViewScale * scale), column(width + 6 * scale),
          row(height * 0.45),
          maxColumns(std::min(7, static_cast<int>(2 * TableLayouts::kHalfWidth / column) + 1)) {}
    double width;
    double height;
    double column;
    double row;
    int maxColumns;
};

double Centred(int index, int count) { return index - (count - 1) / 2.0; }

// Rows from the back (top of the screen) to the front, centred, the front rows dealt last; a row
// of a width one more or less than the row behind sits between its cards.
std::vector<Point> Rows(const Grid& g, const std::vector<int>& widths, double fanDegrees, double arc) {
    std::vector<Point> out;
    for (std::size_t r = 0; r < widths.size(); ++r) {
        const int w = widths[r];
        for (int c = 0; c < w; ++c) {
            const double off = Centred(c, w);
            out.push_back({off * g.column, -static_cast<double>(r) * g.row - arc * off * off, -fanDegrees * off});
        }
    }
    return out;
}

// Row widths adding up to `cards`: from `first`, each row `grow` wider, capped at the widest row
// that fits, the last row holding what is left.
std::vector<int> Widths(int cards, int first, int grow, int widest) {
    std::vector<int> widths;
    int w = std::clamp(first, 1, widest);
    while (cards > 0) {
        const int take = std::min(w, cards);
        widths.push_back(take);
        cards -= take;
        w = std::clamp(w + grow, 1, widest);
    }
    return widths;
}

std::vector<Point> Pyramid(const Grid& g, int cards) {
    const int apex = cards <= 15 ? 1 : cards <= 24 ? 2 : 3;
    return Rows(g, Widths(cards, apex, 1, g.maxColumns), 0, 0);
}

// A brick wall: rows alternately one card narrower, each card resting on two below.
std::vector<Point> Wall(const Grid& g, int cards) {
    const int w = std::clamp(static_cast<int>(std::lround(std::sqrt(cards * 1.6))), 3, g.maxColumns);
    std::vector<int> widths;
    for (int left = cards, r = 0; left > 0; ++r) {
        const int take = std::min(r % 2 == 0 ? w : w - 1, left);
        widths.push_back(take);
        left -= take;
    }
    return Rows(g, widths, 0, 0);
}

// Rows bent into arcs, each card turned along its arc and spaced so that its turn does not lay
// it over its neighbour in the row.
std::vector<Point> Fan(Grid g, int cards) {
    g.column *= 1.2;
    const int w = std::clamp((cards + 2) / 3, 3, std::min(g.maxColumns - 1, 5));
    return Rows(g, Widths(cards, w, 0, w), 7, g.row * 0.12);
}

// Cards round an ellipse, each turned along it, an inner ring between them, and the rest heaped
// in the middle on top.
std::vector<Point> Ring(const Grid& g, int cards) {
    std::vector<Point> out;
    const int outer = std::max(3, (cards * 11 + 19) / 20);
    const int inner = std::min(cards - std::min(outer, cards), std::max(0, (cards - outer) * 2 / 3));
    const int middle = cards - std::min(outer, cards) - inner;
    const double rx = TableLayouts::kHalfWidth - g.width * 0.3;
    const double ry = (TableLayouts::kTop - TableLayouts::kBottom) / 2.0 - g.height * 0.25;
    auto ring = [&](int n, double scale, double turn) {
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * (i + turn) / n;
            out.push_back({rx * scale * std::sin(a), ry * scale * std::cos(a), -a * 180 / kPi});
        }
    };
    ring(std::min(outer, cards), 1, 0);
    ring(inner, 0.55, 0.5);
    for (int i = 0; i < middle; ++i) out.push_back({Centred(i % 3, 3) * g.width * 0.45, -(i / 3) * g.row * 0.5, 0});
    return out;
}

// Piles of a few cards, each card a step lower than the one under it.
std::vector<Point> Piles(const Grid& g, int cards) {
    const int piles = std::clamp((cards + 3) / 4, 2, g.maxColumns);
    std::vector<Point> out;
    for (int layer = 0; static_cast<int>(out.size()) < cards; ++layer)
        for (int p = 0; p < piles && static_cast<int>(out.size()) < cards; ++p)
            out.push_back({Centred(p, piles) * g.column, -layer * g.height * 0.26, 0});
    return out;
}

// A grid of cards side by side, a second grid over the gaps between them (each card over four),
// and for three layers a third over the middle of the second, half a row lower.
std::vector<Point> Layers(const Grid& g, int cards, int layers) {
    int columns = 2, rows = 2;
    auto held = [&](int c, int r) {
        int n = c * r + (c - 1) * (r - 1);
        if (layers == 3) n += std::max(0, c - 2) * std::max(0, r - 2);
        return n;
    };
    // The squarest grid that holds the cards, wider before taller.
    while (held(columns, rows) < cards) {
        if (columns < g.maxColumns && columns <= rows + 1) ++columns;
        else ++rows;
    }
    const double dx = g.width + 8 * g.width / 98;
    const double dy = g.height + 8 * g.height / 138;
    std::vector<Point> base, out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) base.push_back({Centred(c, columns) * dx, -Centred(r, rows) * dy, 0});
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c)
            out.push_back({(Centred(c, columns) + 0.5) * dx, -(Centred(r, rows) + 0.5) * dy, 0});
    if (layers == 3)
        for (int r = 1; r + 1 < rows; ++r)
            for (int c = 1; c + 1 < columns; ++c) out.push_back({Centred(c, columns) * dx, -Centred(r, rows) * dy - dy * 0.3, 0});
    // The cards the grid holds beyond the count leave gaps spread over the bottom layer, so the
    // upper layers keep their cover.
    const std::size_t excess = std::min(base.size() - 1, base.size() + out.size() - static_cast<std::size_t>(cards));
    std::vector<Point> kept;
    for (std::size_t i = 0, dropped = 0; i < base.size(); ++i) {
        if (dropped < excess && i == dropped * base.size() / excess) {
            ++dropped;
            continue;
        }
        kept.push_back(base[i]);
    }
    kept.insert(kept.end(), out.begin(), out.end());
    kept.resize(static_cast<std::size_t>(cards));
    return kept;
}

// Centres the shape in the band and, when it does not fit, draws its cards closer together.
std::vector<Slot> Fit(const std::vector<Point>& points) {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double shrink = std::min({1.0, 2 * TableLayouts::kHalfWidth / std::max(maxX - minX, 1.0),
                                    (TableLayouts::kTop - TableLayouts::kBottom) / std::max(maxY - minY, 1.0)});
    const double cx = (minX + maxX) / 2;
    const double cy = (minY + maxY) / 2;
    const double bandY = (TableLayouts::kTop + TableLayouts::kBottom) / 2.0;
    std::vector<Slot> out;
    for (const Point& p : points) {
        int angle = static_cast<int>(std::lround(p.angle));
        angle = ((angle + 180) % 360 + 360) % 360 - 180;
        out.push_back({static_cast<int>(std::lround((p.x - cx) * shrink)),
                       static_cast<int>(std::lround(bandY + (p.y - cy) * shrink)), angle});
    }
    return out;
}

} // namespace

std::vector<Slot> TableLayouts::Make(Shape shape, int cards, float scale) {
    if (cards <= 0) return {};
    const Grid g(scale);
    switch (shape) {
    case Shape::Pyramid: return Fit(Pyramid(g, cards));
    case Shape::Wall: return Fit(Wall(g, cards));
    case Shape::Fan: return Fit(Fan(g, cards));
    case Shape::Ring: return Fit(Ring(g, cards));
    case Shape::TwoLayers: return Fit(Layers(g, cards, 2));
    case Shape::ThreeLayers: return Fit(Layers(g, cards, 3));
    case Shape::Piles:
    case Shape::Count: break;
    }
    return Fit(Piles(g, cards));
}

const char* TableLayouts::NameOf(Shape shape) {
    switch (shape) {
    case Shape::Pyramid: return "pyramid";
    case Shape::Wall: return "wall";
    case Shape::Fan: return "fan";
    case Shape::Ring: return "ring";
    case Shape::Piles: return "piles";
    case Shape::TwoLayers: return "2-layer";
    case Shape::ThreeLayers: return "3-layer";
    case Shape::Count: break;
    }
    return "?";
}
