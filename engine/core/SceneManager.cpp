#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SceneManager& SceneManager::Get() {
    static SceneManager m;
    return m;
}

void SceneManager::Register(const std::string& name, Builder builder) { m_builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("LoadScene: no scene named '" + name + "'");
        return;
    }
    m_pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>(name);
    if (!Has(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + name + "'");
        return op; // never completes, as the phone engine leaves it
    }
    m_async.push_back(op);
    return op;
}

Scene* SceneManager::activeScene() {
    if (!m_active) m_active = std::make_unique<Scene>("Untitled");
    return m_active.get();
}

std::array<Scene*, 2> SceneManager::LoadedScenes() { return {activeScene(), &m_persistent}; }

void SceneManager::StepAsync() {
    for (auto& op : m_async)
        if (!op->m_done) op->m_progress = std::min(kAsyncHeldAt, op->m_progress + asyncProgressPerFrame);
}

void SceneManager::ApplyPending() {
    // A held background load waits; one that may activate goes first. A load released during
    // this frame's logic counts too: waiting for the next frame's step would show the old scene
    // one frame longer than the loader asked for.
    auto it = std::find_if(m_async.begin(), m_async.end(),
                           [](const auto& op) { return op->m_progress >= kAsyncHeldAt && op->allowSceneActivation; });
    if (it != m_async.end()) {
        auto op = *it;
        m_async.erase(it);
        Activate(op->m_scene);
        op->m_progress = 1;
        op->m_done = true;
        return;
    }
    if (!m_pending.empty()) {
        const std::string name = std::exchange(m_pending, {});
        Activate(name);
    }
}

void SceneManager::Activate(const std::string& name) {
    if (m_active) m_active->DestroyAll();
    m_active = std::make_unique<Scene>(name);
    auto b = m_builders.find(name);
    if (b != m_builders.end()) b->second();
    sceneLoaded.Invoke(name);
}

void SceneManager::Reset() {
    if (m_active) m_active->DestroyAll();
    m_persistent.DestroyAll();
    m_active.reset();
    m_pending.clear();
    m_async.clear();
    m_builders.clear();
    sceneLoaded.Clear();
}

} // namespace engine
