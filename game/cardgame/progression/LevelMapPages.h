#pragma once
#include <array>
#include <span>

#include "engine/core/Math.h"

// The arithmetic of the level map's recycled path: 52 level buttons on three background pages
// of 2048 units, stacked upwards; one cycle of the three pages carries 52 levels, and while the
// map scrolls the pages leapfrog each other so that the page in view always has its
// neighbours, renumbering their buttons for the cycle they now stand in.
class LevelMapPages {
public:
    static constexpr int kPageHeight = 2048;
    static constexpr int kPages = 3;
    static constexpr int kCycleHeight = kPageHeight * kPages;
    // Buttons per page, cumulative: 0-17 on page 0, 18-35 on page 1, 36-51 on page 2.
    static constexpr std::array<int, kPages> kItemCounts = {18, 36, 52};
    static constexpr int kButtons = kItemCounts[kPages - 1];

    // The background page that carries button `button`.
    static int PageOf(int button);
    // The button's y within its cycle, from its y on its own page.
    static float CycleY(int button, float pageY);
    // Where the button of level index `levelIndex` (level levelIndex + 1) stands in the
    // scrolled content, from the 52 buttons' places on their pages.
    static engine::Vec2 LevelPosition(int levelIndex, std::span<const engine::Vec2, kButtons> pagePlaces);
    // The page at the top of the view for the content's local y (negative as the map rises).
    static int PageIndexAt(float contentY);
    // The y of each background page (0, 1, 2) while page `p` is in view.
    static std::array<float, kPages> PagePlacement(int p);
    // The level number button `button` shows while page `p` is in view.
    static int ButtonLevel(int button, int p);
};
