#pragma once

// The kind of a garden shelf, which decides how many slots it holds.
enum class ShelfType {
    flower = 0,
    animal4 = 1,
    animal5 = 2,
};
