#pragma once

// How far the player has come with one mall of the building map.
enum class BuildingStatus {
    locked = 0,          // not reachable yet (also an unset key)
    no_enough_cash = 1,  // next to unlock, the balance does not reach the price
    can_unlock = 2,      // next to unlock, the balance passed the price at the last refresh
    unlocked = 3,        // a can_unlock mall the player has selected
    can_enter = 4,       // bought
    enter = 5,           // a can_enter mall the player has selected
};
