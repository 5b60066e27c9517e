#pragma once
#include <vector>

// Table shapes on the board's frame (table units, the grid's y - 746 and x - 360), in deal order:
// a later card lies above an earlier one, so cover comes from real overlap. Spacing follows the
// level's card scale, and every shape is fitted into the band above the stock that a 9:16 screen
// shows clearly, clear of the booster buttons at its right edge.
class TableLayouts {
public:
    struct Slot {
        int x = 0;
        int y = 0;
        int angle = 0;
    };
    enum class Shape { Pyramid, Wall, Fan, Ring, Piles, TwoLayers, ThreeLayers, Count };

    // The band card centres keep to.
    static constexpr int kHalfWidth = 190;
    static constexpr int kTop = 300;
    static constexpr int kBottom = -250;

    static std::vector<Slot> Make(Shape shape, int cards, float scale = 1);
    static const char* NameOf(Shape shape);
};
