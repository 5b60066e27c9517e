#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Action.h"

namespace engine {

class GameObject;

// A template ("prefab"): code that builds an object tree under a parent.
struct Template {
    std::string path;
    std::function<GameObject*(GameObject* parent)> build;
};

// Templates registered by resource path ("UIPanel/UIShopCoins", "Floor").
// Registrations are code, not state: they outlive Engine::Reset.
class Resources {
public:
    static void Register(const std::string& path, std::function<GameObject*(GameObject* parent)> build);
    static bool Has(const std::string& path);
    // Empty for an unknown path.
    static const Template* Load(const std::string& path);
    // The new object, named after the last part of the path; none (and a log
    // line) for an unknown path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    // A tree was put together after start (a template instantiated, a panel
    // built): a renderer paints its sprites ahead of the frame that shows it.
    static Action<GameObject*>& built();

private:
    static std::map<std::string, Template>& Table();
};

} // namespace engine
