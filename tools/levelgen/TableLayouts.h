#pragma once
#include <vector>

// Table shapes on the board's frame (table units, the grid's y - 746 and x - 360), in deal order:
// a later card lies above an earlier one, so cover comes from real overlap. Every shape keeps to
// the band above the stock that a 9:16 screen shows clearly.
class TableLayouts {
public:
    struct Slot {
        int x = 0;
        int y = 0;
        int angle = 0;
    };
    enum class Shape { Pyramid, Fan, Piles, Count };

    static std::vector<Slot> Make(Shape shape, int cards);
    static const char* NameOf(Shape shape);
};
