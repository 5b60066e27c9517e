#include "engine/core/FrameRunner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
void CollectFrom(const std::vector<std::shared_ptr<GameObject>>& list, std::vector<Component*>& out) {
    for (const auto& o : list) {
        if (!o->activeSelf() || o->IsDestroying()) continue;
        for (const auto& c : o->components())
            if (c->enabled() && !c->IsDestroying()) out.push_back(c.get());
        CollectFrom(o->children(), out);
    }
}
} // namespace

void FrameRunner::Collect() {
    m_list.clear();
    for (Scene* s : SceneManager::Get().LoadedScenes()) CollectFrom(s->roots(), m_list);
}

// Objects destroyed during the pass stay in memory until the frame ends, so
// the collected pointers stay valid; their flags tell whether to call them.
void FrameRunner::RunUpdate() {
    Collect();
    for (Component* c : m_list) {
        if (!c->isActiveAndEnabled()) continue;
        if (!c->m_started) {
            c->m_started = true;
            c->Start();
            if (!c->isActiveAndEnabled()) continue;
        }
        c->Update();
    }
}

void FrameRunner::RunLateUpdate() {
    Collect();
    for (Component* c : m_list)
        if (c->m_started && c->isActiveAndEnabled()) c->LateUpdate();
}

} // namespace engine
