/*
 * Keeps the registered controllers and lays them out in sorted passes. Rebuild copies the live
 * ones into m_pass with their depth, phase and list position, sorts that copy and applies it.
 * Update runs a pass each time; EndFrame runs another only if a controller has joined since.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutController.h"

namespace engine {
namespace {

int DepthOf(const GameObject* go) {
    int d = 0;
    for (const GameObject* p = go->parent(); p; p = p->parent()) ++d;
    return d;
}

} // namespace

LayoutSystem& LayoutSystem::Get() {
    static LayoutSystem system;
    return system;
}

void LayoutSystem::Register(LayoutController* c) {
    Engine::Get().AddSystem(this);
    if (std::find(m_controllers.begin(), m_controllers.end(), c) == m_controllers.end()) {
        m_controllers.emplace_back(c);
        m_joined = true;
    }
}

void LayoutSystem::Unregister(LayoutController* c) {
    std::erase_if(m_controllers, [c](const Ref<LayoutController>& r) { return r.Get() == c || !r; });
}

void LayoutSystem::Update(float) { Rebuild(); }

void LayoutSystem::EndFrame() {
    if (m_joined) Rebuild();
}

void LayoutSystem::Rebuild() {
    // Lowered before the pass, so a controller that registers during ApplyLayout raises it again
    // and EndFrame lays out once more.
    m_joined = false;
    std::erase_if(m_controllers, [](const Ref<LayoutController>& r) { return !r; });
    m_pass.clear();
    for (size_t i = 0; i < m_controllers.size(); ++i) {
        LayoutController* c = m_controllers[i].Get();
        m_pass.push_back({m_controllers[i], DepthOf(c->gameObject()), static_cast<int>(c->phase()), i});
    }
    // Parents before children: a group sizes a child before that child's own
    // group places the grandchildren.
    std::sort(m_pass.begin(), m_pass.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.phase != b.phase) return a.phase < b.phase;
        // std::sort is not stable, so list position breaks ties and keeps the order the same from
        // pass to pass.
        return a.seq < b.seq;
    });
    // Walking the copy lets ApplyLayout register or unregister controllers. Each is checked again
    // here because an earlier one may have disabled or destroyed it.
    for (const Entry& e : m_pass)
        if (LayoutController* c = e.controller.Get(); c && c->isActiveAndEnabled()) c->ApplyLayout();
}

void LayoutSystem::Reset() {
    m_joined = false;
    m_controllers.clear();
    m_pass.clear();
}

} // namespace engine
