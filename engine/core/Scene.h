#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the owner of its root objects.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return m_roots; }
    std::vector<std::shared_ptr<GameObject>>& mutableRoots() { return m_roots; }
    // Destroys every root now (hooks run).
    void DestroyAll();

private:
    std::string m_name;
    std::vector<std::shared_ptr<GameObject>> m_roots;
};

} // namespace engine
