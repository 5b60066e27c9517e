/*
 * Builds the panel root in code: a stretched canvas, the mask inside it, and the watchdog on the
 * root itself, whose children it checks. UIManager calls Create when a scene has no root, and
 * CreateMask when a root has no mask.
 */
#include "game/app/UIRootView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/UIManager.h"
#include "game/app/UIPanelViews.h"

using namespace engine;

void UIRootView::Register() {
    Resources::Register(kTemplate, [](GameObject* parent) { return Create(parent); });
}

GameObject* UIRootView::Create(GameObject* parent) {
    GameObject* root = UiBuilder::Stretched(UIManager::kRootName, parent);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName(kSortingLayer);
    GameObject* maskObject = CreateMask(root);
    root->AddComponent<UIPanelViews>()->objMask = Ref<GameObject>(maskObject);
    return root;
}

GameObject* UIRootView::CreateMask(GameObject* root) {
    GameObject* go = UiBuilder::Stretched(UIManager::kMaskName, root);
    auto* image = go->AddComponent<Image>();
    image->SetSprite("mask");
    // Starts clear and off; UIManager's FadeMaskIn switches it on.
    image->SetColor(Color{0, 0, 0, 0});
    go->SetActive(false);
    return go;
}
