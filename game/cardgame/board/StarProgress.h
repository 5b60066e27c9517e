#pragma once
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The level's star bar: fills with the score towards the three-star target and lights a star
// for each target the score passes. A star once lit stays lit for the level, and the star
// count it reports is the count of lit stars, recorded as soon as the score passes a target
// (lighting the next star may wait for the show of the one before).
class StarProgress : public engine::Component {
public:
    static constexpr int kStars = 3;
    static constexpr float kStarShow = 0.33f;
    static constexpr float kSparkleDelay = 0.9f;
    static constexpr const char* kSparkleTemplate = "StarSparkle";

    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, kStars> starsPos;
    std::array<engine::Ref<engine::GameObject>, kStars> objStarLight;
    std::array<engine::Ref<engine::Animator>, kStars> starAni;
    std::array<engine::Ref<engine::GameObject>, kStars> transformStars;
    engine::Ref<engine::GameObject> rootTransform;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> textScore;

    int starCount = 0;
    bool isAnimation = false;

    // Stars whose target `score` passes (strictly).
    static int StarsFor(int score, const std::array<int, kStars>& targets);

    void RefreshContent();
    void Reset();
    void OnStarShowFinished();

protected:
    void Awake() override;
    void Start() override;

private:
    std::array<int, kStars> Targets() const;
    void PlaceAnchors(const std::array<int, kStars>& targets);
    void LightReachedStars();
    void LightStar(int i);
    void Fill(int score, int top);

    engine::Tween fillTween;
};
