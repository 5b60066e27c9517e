#pragma once
#include <array>

#include "engine/core/Math.h"

class CardModel;

// The table's cover geometry, from the card models alone (place, angle, scale): a card is a
// rectangle of 112 x 158 body units shown at 0.8727273 x its scale, turned by its angle. Two
// cards overlap when their rectangles share any point, edges included, so crossing cards cover
// each other too, not only cards with a corner inside the other.
class CardCover {
public:
    static constexpr float kHalfWidth = 56.0f;
    static constexpr float kHalfHeight = 79.0f;
    // The card object's scale for a model scale of 1.
    static constexpr float kViewScale = 0.8727273f;
    // Tolerance in table units, so a corner lying on an edge counts despite rounding.
    static constexpr float kEdgeSlack = 1e-3f;

    static bool Overlaps(const CardModel& upper, const CardModel& lower);
    // Whether `point` (table units) lies on the card, edges included.
    static bool Contains(const CardModel& card, engine::Vec2 point);
    // The four corners in table units, counter-clockwise from the lower left.
    static std::array<engine::Vec2, 4> Corners(const CardModel& card);
    // Half the rectangle's diagonal: no point of the card lies farther from its centre.
    static float Reach(const CardModel& card);
};
