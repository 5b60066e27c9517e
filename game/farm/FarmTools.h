#pragma once

// What the out-of-tools panel is out of.
enum class FarmTools {
    Gems = 0,
};
