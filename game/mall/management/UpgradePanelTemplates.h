#pragma once

// Registers the store, elevator and warehouse upgrade panels' templates, built in the game's
// look: figures beside the station's worker, the milestone bar with its coins, the four mode
// toggles, the price and the Upgrade button.
class UpgradePanelTemplates {
public:
    static void Register();
};
