#pragma once
#include <string>
#include <vector>

// The adverts for other games that the settings panels show. So far only what those panels read
// is kept: nothing fetches the lists yet, so they stay empty and the banner stays hidden.
class AdManager {
public:
    // At least one banner image has loaded.
    static bool isLeftLoaded;
    // Banner images (sprite names) and their store links, pair by pair at the same index.
    static std::vector<std::string> leftAdSprite;
    static std::vector<std::string> leftAdUrl;
    // Other games loaded for the more-games panel.
    static int moreGameCount;

    static void Reset();
};
