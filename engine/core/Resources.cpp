/*
 * A process-wide table maps paths to build functions. Instantiate looks one up, runs it, corrects
 * the parent and name of the result, and only then announces it through built.
 */
#include "engine/core/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

std::map<std::string, Template>& Resources::Table() {
    // Created on first use, so registrations made during static initialisation find it ready.
    static std::map<std::string, Template> t;
    return t;
}

void Resources::Register(const std::string& path, std::function<GameObject*(GameObject* parent)> build) {
    // Registering a path again replaces its earlier template.
    Table()[path] = Template{path, std::move(build)};
}

Action<GameObject*>& Resources::built() {
    static Action<GameObject*> a;
    return a;
}

bool Resources::Has(const std::string& path) { return Table().count(path) != 0; }

const Template* Resources::Load(const std::string& path) {
    auto it = Table().find(path);
    return it == Table().end() ? nullptr : &it->second;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    const Template* t = Load(path);
    if (!t) {
        Log::Error("Resources: no template at '" + path + "'");
        return nullptr;
    }
    return Instantiate(*t, parent);
}

GameObject* Resources::Instantiate(const Template& t, GameObject* parent) {
    GameObject* obj = t.build ? t.build(parent) : nullptr;
    if (!obj) {
        Log::Error("Resources: template '" + t.path + "' built nothing");
        return nullptr;
    }
    // The build function may have ignored the parent it was given.
    if (obj->parent() != parent) obj->SetParent(parent);
    const size_t slash = t.path.rfind('/');
    // "UIPanel/UIShopCoins" becomes "UIShopCoins"; a path with no slash is used whole.
    obj->SetName(slash == std::string::npos ? t.path : t.path.substr(slash + 1));
    built().Invoke(obj);
    return obj;
}

} // namespace engine
