#pragma once
#include <string>

// The kind of one garden slot; its name is also the name of the slot's artwork template.
enum class ShelfItemType {
    Flower1 = 0,
    Flower2,
    Flower3,
    Flower4,
    Flower5,
    Flower6,
    Flower7,
    Cattle1 = 7,
    Cattle2,
    Cattle3,
    Cattle4,
    Sheep1 = 11,
    Sheep2,
    Sheep3,
    Sheep4,
    Chicken1 = 15,
    Chicken2,
    Chicken3,
    Chicken4,
    Chicken5,
};

inline constexpr int kShelfItemTypeCount = 20;

// "Flower1" ... "Chicken5"; empty for a value outside the kinds.
std::string ShelfItemTypeName(ShelfItemType type);
inline bool IsFlower(ShelfItemType type) { return static_cast<int>(type) <= static_cast<int>(ShelfItemType::Flower7); }
inline bool IsChicken(ShelfItemType type) { return static_cast<int>(type) >= static_cast<int>(ShelfItemType::Chicken1); }
