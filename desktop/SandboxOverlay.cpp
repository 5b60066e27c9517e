/*
 * Takes its root from PanelChrome, sorted into the layer table's last layer, then marks it to
 * outlive scene loads.
 */
#include "desktop/SandboxOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SortingLayers.h"
#include "game/app/PanelChrome.h"

using namespace engine;

GameObject* SandboxOverlay::Open(const std::string& name) {
    GameObject* root = PanelChrome::Open(name, SortingLayers::Table().back(), kSortingOrder);
    GameObject::DontDestroyOnLoad(root);
    return root;
}
