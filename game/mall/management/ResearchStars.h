#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mall/management/ResearchModel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The star bar of a research item's level: hidden at level 0, else one star per level and
// the level written out.
class ResearchStars : public engine::Component {
public:
    static constexpr int kLevelText = 83;

    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, ResearchModel::kMaxLevel> objStars;
    engine::Ref<engine::Text> textLevel;

    int Level() const { return level; }
    void SetLevel(int value);

private:
    int level = 0;
};
