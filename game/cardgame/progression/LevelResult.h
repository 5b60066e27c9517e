#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What the level-end panels share: the level's title and its three stars lit by the stars the
// level holds.
class LevelResult {
public:
    engine::Ref<engine::Text> textTitle;
    std::array<engine::Ref<engine::Image>, 3> stars;

    void Refresh() const;
};
