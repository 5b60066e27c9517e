/*
 * Gives animation tests a clean engine and a deterministic clock: SetUp resets the engine and
 * creates one object, Run advances time in fixed steps, and callbacks made by Record append to
 * `calls`, which tests then compare by name and time.
 */
#pragma once
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

// A fresh engine, one object, a record of calls with the clock time they
// happened at, and the warnings logged meanwhile.
class AnimFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        engine::Engine::Reset();
        go = engine::GameObject::Create("panel");
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Run(float seconds) {
        // Rounded, not truncated, as a float quotient just under a whole number would drop a
        // frame: 0.13 s has to give 13 ticks.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i) engine::Engine::Get().Tick(kDt);
    }
    // The callback holds `this`, so it must not run once the fixture is gone.
    std::function<void()> Record(std::string what) {
        return [this, what] { calls.emplace_back(what, engine::Time::time()); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.first);
        return out;
    }
    bool Warned(std::string_view part) const { return warnings.Contains(part); }

    engine::GameObject* go = nullptr;
    std::vector<std::pair<std::string, double>> calls;
    qvtest::LogCapture warnings{engine::LogLevel::Warning};
};
