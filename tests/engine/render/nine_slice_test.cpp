#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NineSlice.h"

using namespace engine;

namespace {

using Piece = NineSlice::Piece;

std::vector<Piece> Build(Rect r, SpriteRegistry::Border b, Vec2 native) {
    Piece out[NineSlice::kMaxPieces];
    const int n = NineSlice::Build(r, b, native, out);
    return {out, out + n};
}

void ExpectPiece(const Piece& got, const Piece& want, const std::string& what) {
    const float g[] = {got.rect.x, got.rect.y, got.rect.w, got.rect.h, got.u0, got.v0, got.u1, got.v1};
    const float w[] = {want.rect.x, want.rect.y, want.rect.w, want.rect.h, want.u0, want.v0, want.u1, want.v1};
    const char* names[] = {"x", "y", "w", "h", "u0", "v0", "u1", "v1"};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], w[i], 1e-4f) << what << " " << names[i];
}

TEST(NineSlice, CornersKeepTheirSizeEdgesAndMiddleStretch) {
    const SpriteRegistry::Border panel{32, 40, 32, 100};
    const Vec2 native{600, 800};
    struct Case {
        const char* name;
        Rect rect;
    };
    const Case cases[] = {
        {"native size", {-300, -400, 600, 800}},
        {"wide and short", {-500, -150, 1000, 300}},
        {"narrow and tall", {-100, -600, 200, 1200}},
    };
    for (const Case& c : cases) {
        const auto pieces = Build(c.rect, panel, native);
        ASSERT_EQ(pieces.size(), 9u) << c.name;
        const Rect& r = c.rect;
        // Lower-left and upper-right corners: their own size, at the rect's corners,
        // drawn from the texture's corners.
        ExpectPiece(pieces[0], {{r.x, r.y, 32, 40}, 0, 1 - 40.f / 800, 32.f / 600, 1}, std::string(c.name) + " lower-left");
        ExpectPiece(pieces[8], {{r.x + r.w - 32, r.y + r.h - 100, 32, 100}, 1 - 32.f / 600, 0, 1, 100.f / 800},
                    std::string(c.name) + " upper-right");
        // The top edge (the title bar) stretches only across; the middle takes the rest.
        ExpectPiece(pieces[7], {{r.x + 32, r.y + r.h - 100, r.w - 64, 100}, 32.f / 600, 0, 1 - 32.f / 600, 100.f / 800},
                    std::string(c.name) + " top edge");
        ExpectPiece(pieces[4], {{r.x + 32, r.y + 40, r.w - 64, r.h - 140}, 32.f / 600, 100.f / 800, 1 - 32.f / 600,
                                1 - 40.f / 800},
                    std::string(c.name) + " middle");
    }
}

TEST(NineSlice, ShortRectsShrinkBordersAndEmptySidesDropPieces) {
    // 70 high for borders of 40 + 100: both halve; no middle row is left.
    const auto squeezed = Build({0, 0, 300, 70}, {32, 40, 32, 100}, {600, 800});
    ASSERT_EQ(squeezed.size(), 6u);
    ExpectPiece(squeezed[0], {{0, 0, 32, 20}, 0, 1 - 40.f / 800, 32.f / 600, 1}, "bottom corner halved");
    ExpectPiece(squeezed[3], {{0, 20, 32, 50}, 0, 0, 32.f / 600, 100.f / 800}, "top corner halved");

    // A bar sliced only at its ends: three pieces, the ends as wide as the border.
    const auto bar = Build({-200, -20, 400, 40}, {16, 0, 16, 0}, {400, 32});
    ASSERT_EQ(bar.size(), 3u);
    ExpectPiece(bar[0], {{-200, -20, 16, 40}, 0, 0, 16.f / 400, 1}, "left cap");
    ExpectPiece(bar[1], {{-184, -20, 368, 40}, 16.f / 400, 0, 1 - 16.f / 400, 1}, "stretched body");

    // Nothing to draw from a sprite without a size or into an empty rect.
    EXPECT_TRUE(Build({0, 0, 100, 100}, {10, 10, 10, 10}, {0, 0}).empty());
    EXPECT_TRUE(Build({0, 0, 0, 100}, {10, 10, 10, 10}, {100, 100}).empty());
}

} // namespace
