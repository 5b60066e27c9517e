#pragma once
#include <string>

namespace engine {

// A scene load in the background. Progress stops at 0.9 until activation is
// allowed; the scene then activates at the end of the frame that allowed it and isDone turns true.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string scene) : m_scene(std::move(scene)) {}
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return m_scene; }

private:
    friend class SceneManager;
    std::string m_scene;
    float m_progress = 0;
    bool m_done = false;
};

} // namespace engine
