/*
 * Keeps the object tree: a parent's child list or a scene's root list holds the shared pointer to
 * each node, while m_parent and m_scene are plain back pointers. Creating, reparenting and
 * reordering move that pointer between lists. Changes to the active flag or the parent compare
 * activeInHierarchy before and after, and pass a difference down as component hooks. Destroy
 * requests go to ObjectTracker, at once or through a scheduler delay.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectTracker.h"
#include "engine/core/SceneManager.h"
#include "engine/sched/Scheduler.h"

namespace engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_transform(this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::shared_ptr<GameObject> obj(new GameObject(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(obj));
    } else {
        // Only roots record a scene; a child finds its own by climbing to its root.
        Scene* s = SceneManager::Get().activeScene();
        raw->m_scene = s;
        s->mutableRoots().push_back(std::move(obj));
    }
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf || o->m_destroyed) return false;
    return !IsDestroyed();
}

void GameObject::SetActive(bool on) {
    if (m_activeSelf == on) return;
    // Under an inactive parent both readings are false, so the flag changes but no hooks run until
    // the parent is activated.
    const bool was = activeInHierarchy();
    m_activeSelf = on;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // The copy keeps the components alive and the loop valid while hooks add components to this
    // object.
    const auto comps = m_components;
    for (const auto& c : comps) {
        if (c->IsDestroyed()) continue;
        if (nowActive) {
            c->DoAwake();
            // Awake may have deactivated this object, in which case OnEnable must not follow.
            if (activeInHierarchy()) c->DoEnable();
        } else {
            c->DoDisable();
        }
    }
    const auto kids = m_children;
    // A child whose own flag is off was inactive before and stays so. The other checks skip
    // children that a hook has moved elsewhere or already switched back.
    for (const auto& ch : kids)
        if (ch->m_activeSelf && ch->m_parent == this && ch->activeInHierarchy() == nowActive)
            ch->PropagateActivation(nowActive);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o->m_scene;
}

std::vector<std::shared_ptr<GameObject>>& GameObject::SiblingList() const {
    if (m_parent) return m_parent->m_children;
    Scene* s = scene();
    return s ? s->mutableRoots() : SceneManager::Get().activeScene()->mutableRoots();
}

// The returned pointer keeps the object alive while it is in no list; the caller must put it into
// a new one. m_parent and m_scene stay unchanged here.
std::shared_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return std::static_pointer_cast<GameObject>(shared_from_this());
    std::shared_ptr<GameObject> self = *it;
    list.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent && (newParent || m_scene)) return;
    // Climbs from the new parent to its root; meeting this object on the way would mean a cycle.
    for (GameObject* p = newParent; p; p = p->m_parent)
        if (p == this) {
            Log::Error("SetParent: '" + m_name + "' cannot become its own descendant");
            return;
        }
    // World values and the old scene are read before the move, because they depend on the current
    // parent chain.
    const Vec3 wp = m_transform.position();
    const float wr = m_transform.rotation();
    const Vec3 ws = m_transform.lossyScale();
    const bool was = activeInHierarchy();
    Scene* oldScene = scene();
    // Must come before m_parent changes, since the list to leave is found through it.
    std::shared_ptr<GameObject> self = DetachFromParent();
    if (newParent) {
        m_parent = newParent;
        m_scene = nullptr;
        newParent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        m_scene = oldScene ? oldScene : SceneManager::Get().activeScene();
        m_scene->mutableRoots().push_back(std::move(self));
    }
    if (worldPositionStays) {
        m_transform.SetPosition(wp);
        m_transform.SetRotation(wr);
        const Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3{1, 1, 1};
        // Local scale is world scale divided by the parent's: world 2 under a parent of 4 gives
        // 0.5. A zero parent axis keeps the world value instead of dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_transform.SetLocalScale(Vec3{div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts positions after this object is taken out. Moving A to 2 in A, B, C leaves B, C,
// then inserts at 2, giving B, C, A. Values out of range are clamped to the ends.
void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::shared_ptr<GameObject> self = *it;
    list.erase(it);
    const int n = static_cast<int>(list.size());
    const int at = std::clamp(index, 0, n);
    list.insert(list.begin() + at, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

// Siblings may share a name, so a failed branch does not end the search: for "a/b", if the first
// "a" has no "b", the next "a" is tried.
GameObject* GameObject::FindChild(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& ch : m_children) {
        if (ch->m_name != head || ch->IsDestroyed()) continue;
        if (slash == std::string::npos) return ch.get();
        if (GameObject* g = ch->FindChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

namespace {
// Depth first, testing a node before its children; an inactive node hides its whole subtree.
GameObject* FindActiveByName(const std::vector<std::shared_ptr<GameObject>>& list, const std::string& name) {
    for (const auto& o : list) {
        if (!o->activeSelf() || o->IsDestroyed()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* g = FindActiveByName(o->children(), name)) return g;
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    for (Scene* s : SceneManager::Get().LoadedScenes()) {
        if (slash == std::string::npos) {
            if (GameObject* g = FindActiveByName(s->roots(), nameOrPath)) return g;
            continue;
        }
        const std::string head = nameOrPath.substr(0, slash);
        for (const auto& r : s->roots()) {
            if (r->name() != head || !r->activeSelf() || r->IsDestroyed()) continue;
            GameObject* g = r->FindChild(nameOrPath.substr(slash + 1));
            // FindChild also returns inactive objects, so the match is checked here; an inactive
            // one moves the search on to the next root.
            if (g && g->activeInHierarchy()) return g;
        }
    }
    return nullptr;
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component listed before any hook, so Awake can already reach its
    // object and be found by GetComponent.
    raw->m_go = this;
    m_components.push_back(std::move(c));
    if (activeInHierarchy()) {
        raw->DoAwake();
        // Awake may have deactivated the object or destroyed the component, so both are checked
        // again.
        if (activeInHierarchy() && !raw->IsDestroyed()) raw->DoEnable();
    }
}

bool GameObject::SendMessage(const std::string& method, const std::string& arg) {
    bool found = false;
    const auto comps = m_components;
    // CallMethod stands left of the ||, so later components are still called once one has been
    // found.
    for (const auto& c : comps)
        if (!c->IsDestroyed() && c->HasMethod(method)) found = c->CallMethod(method, arg) || found;
    return found;
}

void GameObject::Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (delay <= 0) {
        ObjectTracker::Get().QueueDestroy(obj);
        return;
    }
    Scheduler::Get().After(delay, [obj] { ObjectTracker::Get().QueueDestroy(obj); }, obj);
}

void GameObject::Destroy(Component* c) {
    if (c) ObjectTracker::Get().QueueDestroy(c);
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (obj) ObjectTracker::Get().DestroyNow(obj);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    while (root->m_parent) root = root->m_parent;
    Scene* persistent = SceneManager::Get().persistentScene();
    if (root->m_scene == persistent) return;
    // Detached before m_scene changes, because a root's list is looked up through its scene. For a
    // child, the whole tree from its root moves.
    std::shared_ptr<GameObject> self = root->DetachFromParent();
    root->m_scene = persistent;
    persistent->mutableRoots().push_back(std::move(self));
}

} // namespace engine
