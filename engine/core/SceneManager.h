#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes are registered builders, loaded by name at once or in the background.
class SceneManager {
public:
    static SceneManager& Get();

    using Builder = std::function<void()>;
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return m_builders.count(name) != 0; }

    // Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene* activeScene();
    Scene* persistentScene() { return &m_persistent; }
    std::string activeSceneName() const { return m_active ? m_active->name() : std::string(); }
    // The active scene first, then the objects kept over loads.
    std::array<Scene*, 2> LoadedScenes();

    Action<const std::string&> sceneLoaded;

    // How far a background load gets per frame before it waits for activation.
    float asyncProgressPerFrame = 0.3f;
    static constexpr float kAsyncHeldAt = 0.9f;

    // Frame loop hooks.
    void StepAsync();
    void ApplyPending();
    void Reset();

private:
    void Activate(const std::string& name);

    std::map<std::string, Builder> m_builders;
    std::unique_ptr<Scene> m_active;
    Scene m_persistent{"DontDestroyOnLoad"};
    std::string m_pending;
    std::vector<std::shared_ptr<AsyncOperation>> m_async;
};

} // namespace engine
