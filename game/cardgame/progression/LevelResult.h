#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIBasePanel;

// What the level-end panels share so far: the level's title, its three stars lit by the
// stars the level holds, and Next back to the home map, where the next level waits. Their
// rewards, points and other buttons are not kept yet.
class LevelResult {
public:
    engine::Ref<engine::Text> textTitle;
    std::array<engine::Ref<engine::Image>, 3> stars;

    void Refresh() const;
    // Closes `panel` at once and returns to the home map.
    static void Next(UIBasePanel& panel);
};
