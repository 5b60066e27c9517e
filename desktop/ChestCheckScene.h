#pragma once

// The card side's chests on the home view, opened through their map widgets as a player
// does: "chest_cards" (a full star chest opened to its three cards), "level_chest" (the level
// chest of level 10 opened to its cards), "treasure_box" (the gems treasure box with a chest
// opening) and "up_to_the_sky" (a running ladder window with its panel).
class ChestCheckScene {
public:
    static void Register();
};
