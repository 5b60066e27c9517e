#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The stars under a level button: the first `starCount` of its three stars show.
class LevelStars : public engine::Component {
public:
    static constexpr int kStars = 3;
    static constexpr const char* kStarName = "ImageStar"; // children ImageStar1 to ImageStar3

    std::array<engine::Ref<engine::GameObject>, kStars> objStars;

    int StarCount() const { return starCount; }
    void SetStarCount(int count);

private:
    void FindStars();

    int starCount = 0;
};
