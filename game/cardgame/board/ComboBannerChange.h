#pragma once
#include <optional>

// What one step of the combo banner changes on screen; fields left empty stay as they are.
struct ComboBannerChange {
    enum class Variant { Keep, Red, Black };

    Variant variant = Variant::Keep; // the variant to show (the other one is hidden)
    std::optional<int> redCount;     // the red count text becomes "x" + the number
    std::optional<int> blackCount;
    std::optional<int> status;       // the banner animator's "status"
    bool shake = false;              // trigger "shake"
    bool hideShow = false;           // trigger "hide_show"

    bool operator==(const ComboBannerChange&) const = default;
};
