#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace qvtest {

// Every test starts from a fresh engine and advances a virtual clock.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
    }
    // Runs frames until `seconds` of game time have passed.
    void RunFor(float seconds, float dt = kFrame) {
        const int n = static_cast<int>(seconds / dt + 0.5f);
        Frames(n, dt);
    }
};

} // namespace qvtest
