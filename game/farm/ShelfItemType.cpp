/*
 * Looks names up by enum value, so the table must keep the enum's order: 7 gives Cattle1, and 20
 * gives an empty string.
 */
#include "game/farm/ShelfItemType.h"

std::string ShelfItemTypeName(ShelfItemType type) {
    static const char* const kNames[kShelfItemTypeCount] = {
        "Flower1", "Flower2", "Flower3", "Flower4", "Flower5", "Flower6", "Flower7",
        "Cattle1", "Cattle2", "Cattle3", "Cattle4", "Sheep1",  "Sheep2",  "Sheep3",
        "Sheep4",  "Chicken1", "Chicken2", "Chicken3", "Chicken4", "Chicken5"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kShelfItemTypeCount ? kNames[i] : std::string();
}
