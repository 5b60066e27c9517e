/*
 * Checks a particle emitter from its settings through to the items it draws. Each test configures
 * the fixture's emitter, starts it with Play, moves engine time on with RunFor, and then reads
 * counts, remaining time, raw particle values or the UI draw list. The table tests reuse one
 * emitter across their cases, so they put its settings back before each setup runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/platform/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UIDrawList.h"

using namespace engine;

namespace {

class Particles : public qvtest::UiFixture {
protected:
    ParticleEmitter* emitter = nullptr;
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("ui");
        emitter = MakeBox("fx", canvas, {100, 50}, {40, 40})->AddComponent<ParticleEmitter>();
        emitter->SetSprite("icon_star");
        // With no steady rate, a test gets just the bursts and rates it asks for, so its counts
        // can be exact.
        emitter->SetRate(0);
    }
};

TEST_F(Particles, TotalDurationSaysWhenTheLastParticleIsGone) {
    struct Case {
        const char* what;
        std::function<void(ParticleEmitter&)> setup;
        float total;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The total is the time of the last emission inside the cycle plus the longest lifetime. The
    // late burst gives 0.3 + 0.5 = 0.8; the burst at 5 lies outside the one-second cycle, so 0.2 +
    // 1 = 1.2 stands; a rate over two seconds gives 2 + 1 = 3.
    const Case cases[] = {
        {"burst at the start", [](ParticleEmitter& e) { e.AddBurst(0, 8); }, 1.0f},
        {"late burst", [](ParticleEmitter& e) { e.AddBurst(0.3f, 8); e.SetLifetime(0.5f, 0.5f); }, 0.8f},
        {"burst after the cycle never comes", [](ParticleEmitter& e) { e.AddBurst(0.2f, 3); e.AddBurst(5, 3); }, 1.2f},
        {"rate through the cycle", [](ParticleEmitter& e) { e.SetRate(20); e.SetDuration(2); }, 3.0f},
        {"longest lifetime counts", [](ParticleEmitter& e) { e.SetRate(20); e.SetLifetime(0.2f, 1.5f); }, 2.5f},
        {"nothing emitted", [](ParticleEmitter& e) { e.SetDuration(3); }, 0.0f},
        {"looping", [](ParticleEmitter& e) { e.AddBurst(0, 5); e.SetLooping(true); }, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emitter->Stop(true);
        emitter->ClearBursts();
        emitter->SetRate(0);
        emitter->SetDuration(1);
        emitter->SetLooping(false);
        emitter->SetLifetime(1, 1);
        c.setup(*emitter);
        EXPECT_FLOAT_EQ(emitter->totalDuration(), c.total);
        emitter->Play();
        // An endless run has no end to wait for, so ten seconds, ten cycles of one second, have to
        // do.
        if (std::isinf(c.total)) {
            RunFor(10);
            EXPECT_TRUE(emitter->isAlive());
            EXPECT_GT(emitter->particleCount(), 0);
            continue;
        }
        // Lifetimes drawn below the longest end sooner; a fixed one ends on time.
        const bool exact = std::string(c.what) != "longest lifetime counts";
        // Negative when nothing is emitted: 0 - 0.05. The check shortly before the end is then
        // skipped.
        const float before = c.total - 0.05f;
        if (before > 0) {
            RunFor(before);
            if (exact) {
                EXPECT_TRUE(emitter->isAlive());
                EXPECT_NEAR(emitter->remainingTime(), 0.05f, 0.02f);
            }
        }
        // Crosses the end by 0.05. A total of 0.8 has already run 0.75, so 0.1 remains; a total of
        // 0 runs just the 0.05.
        RunFor(std::max(0.0f, c.total - std::max(before, 0.0f)) + 0.05f);
        EXPECT_FALSE(emitter->isAlive());
        EXPECT_EQ(emitter->particleCount(), 0);
        EXPECT_EQ(emitter->remainingTime(), 0);
    }
}

TEST_F(Particles, EmissionCounts) {
    struct Case {
        const char* what;
        std::function<void(ParticleEmitter&)> setup;
        float at;
        int count;
    };
    // 25 a second for 0.6 s is 15, and a cycle of one second stops at 25. The looping burst fires
    // at 0.1, 1.1, 2.1 and 3.1, so 4 x 4 = 16 by 3.5 s; lifetimes of 9 s keep the early particles
    // in the count.
    const Case cases[] = {
        {"rate keeps its fractions", [](ParticleEmitter& e) { e.SetRate(25); }, 0.6f, 15},
        {"rate stops with the cycle", [](ParticleEmitter& e) { e.SetRate(25); e.SetLifetime(9, 9); }, 2.0f, 25},
        {"burst not yet", [](ParticleEmitter& e) { e.AddBurst(0.5f, 12); }, 0.45f, 0},
        {"burst", [](ParticleEmitter& e) { e.AddBurst(0.5f, 12); }, 0.55f, 12},
        {"burst each cycle", [](ParticleEmitter& e) { e.AddBurst(0.1f, 4); e.SetLooping(true); e.SetLifetime(9, 9); }, 3.5f, 16},
        {"capped", [](ParticleEmitter& e) { e.AddBurst(0, 500); e.SetMaxParticles(50); }, 0.1f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emitter->Stop(true);
        emitter->ClearBursts();
        emitter->SetRate(0);
        emitter->SetLifetime(1, 1);
        emitter->SetLooping(false);
        emitter->SetMaxParticles(200);
        c.setup(*emitter);
        emitter->Play();
        RunFor(c.at);
        EXPECT_EQ(emitter->particleCount(), c.count);
    }
}

TEST_F(Particles, ASeededRunRepeatsExactly) {
    // Rebuilds the whole scene, which replaces the emitter, and seeds after that so the random
    // draws of the emission start from the same point in each run.
    auto run = [this](std::uint32_t seed) {
        Engine::Reset();
        SetUp();
        Random::Seed(seed);
        emitter->SetRate(40);
        emitter->AddBurst(0, 10);
        emitter->SetLifetime(0.3f, 1.2f);
        emitter->SetSpeed(50, 400);
        emitter->SetStartSize(0.5f, 1.5f);
        emitter->SetSpin(-90, 90);
        emitter->SetRadius(30);
        emitter->SetGravity({0, -600});
        emitter->Play();
        RunFor(0.7f);
        std::vector<float> seen;
        for (const auto& p : emitter->particles())
            seen.insert(seen.end(), {p.position.x, p.position.y, p.size, p.rotation, p.lifetime});
        return seen;
    };
    const auto first = run(7);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(Particles, DrawnOncePerParticleWithItsPlaceSizeAndColour) {
    // Equal lower and upper limits take the chance out, so the three particles of the burst share
    // one path and one look.
    emitter->SetSpeed(100, 100);
    emitter->SetDirection(0, 0); // straight along +x
    emitter->SetLifetime(1, 1);
    emitter->SetStartSize(2, 2);
    emitter->SetEndSize(0.5f); // 2 at birth, 1 at death
    emitter->SetColors(Color(1, 1, 1, 1), Color(1, 0, 0, 0));
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    int clicks = 0;
    // Sibling index 0 puts the button beneath the emitter, right where the particles will be at
    // the tap.
    MakeButton("under", canvas, {150, 50}, {200, 200}, &clicks)->gameObject()->SetSiblingIndex(0);
    emitter->AddBurst(0, 3);
    emitter->Play();
    RunFor(0.5f);
    UIDrawList list;
    list.Build();
    int drawn = 0;
    for (const UIDrawItem& item : list.items()) {
        if (item.graphic != emitter) continue;
        ++drawn;
        const Vec2 centre = item.world.Apply({0, 0});
        EXPECT_NEAR(centre.x, 150, 2);            // 100 + half a second at 100
        EXPECT_NEAR(centre.y, 50, 1e-3);
        EXPECT_NEAR(item.world.a, 1.5f, 0.02f);   // halfway from 2 to 1
        EXPECT_NEAR(item.tint.g, 0.5f, 0.02f);    // halfway to red
        EXPECT_NEAR(item.tint.a, 0.25f, 0.02f);   // halfway faded, times the group
        EXPECT_FALSE(item.raycast);
    }
    EXPECT_EQ(drawn, 3);
    Tap({150, 50}); // through the particles
    EXPECT_EQ(clicks, 1);
}

} // namespace
