#include "game/cardgame/progression/LevelMapPages.h"

int LevelMapPages::PageOf(int button) {
    int page = 0;
    while (page < kPages - 1 && button >= kItemCounts[page]) ++page;
    return page;
}

float LevelMapPages::CycleY(int button, float pageY) {
    return pageY + static_cast<float>(PageOf(button) * kPageHeight);
}

engine::Vec2 LevelMapPages::LevelPosition(int levelIndex, std::span<const engine::Vec2, kButtons> pagePlaces) {
    const int button = levelIndex % kButtons;
    const engine::Vec2 place = pagePlaces[button];
    return {place.x, static_cast<float>(levelIndex / kButtons * kCycleHeight) + CycleY(button, place.y)};
}

int LevelMapPages::PageIndexAt(float contentY) { return static_cast<int>(-contentY) / kPageHeight; }

std::array<float, LevelMapPages::kPages> LevelMapPages::PagePlacement(int p) {
    std::array<float, kPages> y{};
    // The page below the one in view moves up past the one above it as the map rises.
    y[(p + 2) % kPages] = static_cast<float>((p - 1) * kPageHeight);
    y[p % kPages] = static_cast<float>(p * kPageHeight);
    y[(p + 1) % kPages] = static_cast<float>((p + 1) * kPageHeight);
    return y;
}

int LevelMapPages::ButtonLevel(int button, int p) {
    // Integer division truncates toward zero, so below the first page page 2 still counts as
    // the first cycle.
    const int cycleOfPage[kPages] = {(p + 1) / kPages, p / kPages, (p - 1) / kPages};
    return button + kButtons * cycleOfPage[PageOf(button)] + 1;
}
