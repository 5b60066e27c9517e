#pragma once

// What the out-of-tools panel is out of.
enum class FarmTools {
    Gems = 0,
    Pick = 1,
    Shovel = 2,
    Sickle = 3,
};
