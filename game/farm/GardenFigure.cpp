/*
 * Makes a plain image follow a skeleton's current clip: LateUpdate reads the clip's name, StageOf
 * turns it into a stage number, and the sprite named by prefix and stage is set when the clip
 * changes.
 */
#include "game/farm/GardenFigure.h"

#include <cctype>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

// For a flower "3_" gives 3, "3_4" gives 4 and "7_happy" gives 7; otherwise a first digit above 1
// gives 2. A name without a leading digit gives 0 when it is no flower's.
int GardenFigure::StageOf(const std::string& animation, bool flower) {
    const auto digit = [&](size_t i) {
        return i < animation.size() && std::isdigit(static_cast<unsigned char>(animation[i])) ? animation[i] - '0' : 0;
    };
    const int first = digit(0);
    if (!flower) return first == 0 ? 0 : first == 1 ? 1 : 2;
    // A growth clip shows the stage it grows into.
    const int into = digit(2);
    return into ? into : first;
}

void GardenFigure::LateUpdate() {
    auto* skeleton = GetComponent<engine::SkeletonAnimation>();
    engine::Image* img = image.Get();
    if (!skeleton || !img) return;
    const std::string& clip = skeleton->CurrentAnimation(0);
    if (clip == m_shown) return;
    m_shown = clip;
    // Stage 0 leaves the former sprite in place.
    if (const int stage = StageOf(clip, isFlower)) img->SetSprite(spritePrefix + std::to_string(stage));
}
