#pragma once
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

// A fresh engine and one object to tween; time moves only when told.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Tweens::defaultEase = engine::Ease::OutQuad;
        go = engine::GameObject::Create("target");
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Runs frames of kDt until `seconds` have passed.
    static void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i) engine::Engine::Get().Tick(kDt);
    }

    engine::Transform& tr() { return go->transform(); }
    engine::Ref<engine::Object> target() { return go->ref(); }

    engine::GameObject* go = nullptr;
};

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
