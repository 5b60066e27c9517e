#pragma once

// Registers the gem store's panel template "UIPanel/UIStore1": six groups of offers in one
// column (gem packs, bundles and the gems-for-coins exchange), of which the column collapses
// the hidden ones, and the More button.
class GemStoreTemplate {
public:
    static void Register();
};
