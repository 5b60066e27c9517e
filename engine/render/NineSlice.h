#pragma once
#include "engine/core/Math.h"
#include "engine/render/SpriteRegistry.h"

namespace engine {

// The pieces a sliced image is drawn in: the sprite's borders keep their
// size in local units (the object's scale still applies), the edges stretch
// along their side and the middle both ways. A rect smaller than the two
// borders of an axis shrinks both in proportion, so they meet in the middle
// and nothing folds over.
class NineSlice {
public:
    struct Piece {
        Rect rect;              // local units
        float u0, v0, u1, v1;   // texture, 0..1, v = 0 at the top; (u0, v0) at the rect's upper-left
    };
    static constexpr int kMaxPieces = 9;

    // Pieces of `rect` for a sprite of `native` size with `border`; empty
    // pieces are left out. Returns how many were written to `out`.
    static int Build(Rect rect, const SpriteRegistry::Border& border, Vec2 native, Piece (&out)[kMaxPieces]);
};

} // namespace engine
