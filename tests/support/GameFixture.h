#pragma once
#include <cstdint>
#include <iostream>
#include <memory>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/host/Game.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemNotify.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace qvtest {

// Every game test starts as a fresh install in a fresh process on a plain device: what the
// device provides (network, server choice, clock, audio, asset folders, platform hooks, host)
// at its defaults, repeatable random draws, a data folder of its own that is removed after it
// (never the player's), and every log line kept in `log` instead of printed. A test installs
// its own stand-ins after SetUp; TearDown puts the defaults back.
class GameFixture : public EngineFixture {
protected:
    static constexpr std::uint32_t kRandomSeed = 1;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Paths::SetPersistentDataPath(userData.path());
        ResetDevice();
        FreshProcess();
    }
    void TearDown() override {
        // The host goes first: its answers may reach objects the engine reset destroys.
        qorvane::Game::SetHost(nullptr);
        EngineFixture::TearDown();
        SingletonRegistry::ResetAll();
        SystemNotify::ResetState();
        engine::Prefs::Set(nullptr);
        ResetDevice();
        engine::Paths::ClearPersistentDataPath();
        if (HasFailure()) std::cerr << "Logged since the last fresh start:\n" << log.All();
    }

    // The game starts over as if freshly installed: no objects, no singletons, empty
    // preferences and data folder, no host reports, an empty log. The device's stand-ins stay
    // as installed, so a table runs each case through it. A fixture with more process state of
    // its own declares its own FreshProcess that calls this one first.
    void FreshProcess() {
        engine::Engine::Reset();
        SingletonRegistry::ResetAll();
        engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
        userData.Clear();
        SystemNotify::ResetState();
        log.Clear();
    }

    bool Logged(std::string_view part) const { return log.Contains(part); }

    LogCapture log;
    TempDir userData;

private:
    static void ResetDevice() {
        qorvane::Game::SetHost(nullptr);
        engine::Http::Reset();
        engine::HttpSettings::Reset();
        engine::DeviceClock::Reset();
        engine::Audio::Reset();
        engine::AssetPaths::Reset();
        engine::Platform::Reset();
        engine::Random::Seed(kRandomSeed);
    }
};

} // namespace qvtest
