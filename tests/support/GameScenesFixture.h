#pragma once
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "game/app/GameScenes.h"
#include "game/app/SingletonRegistry.h"
#include "support/GameFixture.h"

namespace qvtest {

// The game's own scenes on a fresh install, headless and offline, with plain stand-ins for
// the pooled templates that other parts of the game make (a card view, a mall floor) when
// those are not registered.
class GameScenesFixture : public GameFixture {
protected:
    std::shared_ptr<engine::NullAudio> audio = std::make_shared<engine::NullAudio>();

    void SetUp() override {
        GameFixture::SetUp();
        engine::Audio::Set(audio);
        engine::Http::InstallFake();
        GameScenes::Register();
        for (const char* pooled : {"CardSolitaireMatch", "Floor"})
            if (!engine::Resources::Has(pooled))
                engine::Resources::Register(
                    pooled, [](engine::GameObject* parent) { return engine::GameObject::Create("pooled", parent); });
    }

    // The process ends and a new one starts on the same store and files.
    void Restart() {
        const auto* memory = dynamic_cast<const engine::MemoryPrefs*>(&engine::Prefs::Get());
        ASSERT_NE(memory, nullptr);
        const engine::MemoryPrefs saved = *memory;
        engine::Engine::Reset();
        SingletonRegistry::ResetAll();
        engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>(saved));
        GameScenes::Register();
    }

    std::string ActiveScene() const { return engine::SceneManager::Get().activeSceneName(); }

    // Frames until `scene` is active; how many it took (-1 if not within `limit`).
    int FramesUntil(const std::string& scene, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (ActiveScene() == scene) return n;
        }
        return -1;
    }
};

} // namespace qvtest
