#pragma once

// A bee pack view's pack, numbered as the packs' offers are.
enum class BeePackType {
    Big = 0,
    Mid = 1,
    Small = 2,
};
