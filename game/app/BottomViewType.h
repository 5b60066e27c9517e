#pragma once
#include <cstdint>

// The three play views; each name is also its template's resource name.
enum class BottomViewType : std::int32_t {
    ViewIdleLumvo = 0,
    ViewSolitaireMatch = 1,
    ViewFinish = 2,
    Count = 3,
    InValid = 4,
};
