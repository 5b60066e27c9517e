#pragma once
#include "engine/core/Math.h"

// The templates of the lives and item icons: the lives panel, the heart-break panel, the top
// bar's lives widget ("TopLivesItem") and the reward and booster icon sets ("GameItems",
// "BoosterImages").
class LivesTemplates {
public:
    static constexpr const char* kTopLives = "TopLivesItem";
    static constexpr const char* kBoosterImages = "BoosterImages";
    static constexpr engine::Vec2 kTopLivesSize{210, 96};

    static void Register();
};
