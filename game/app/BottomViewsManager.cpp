/*
 * Switches the play views in two steps that the curtain can separate. ChangeView records the
 * target in NextType, HideCurrent then hides the view named by currentType, and ShowNext creates
 * or reuses the target and moves currentType to it. HideCurrent must run first, because it relies
 * on currentType still naming the old view.
 */
#include "game/app/BottomViewsManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Prefs.h"
#include "game/app/ViewGameController.h"

using engine::GameObject;

namespace {
bool IsView(BottomViewType type) { return static_cast<int>(type) >= 0 && type < BottomViewType::Count; }
} // namespace

std::string BottomViewsManager::ViewName(BottomViewType type) {
    switch (type) {
    case BottomViewType::ViewIdleLumvo: return "ViewIdleLumvo";
    case BottomViewType::ViewSolitaireMatch: return "ViewSolitaireMatch";
    case BottomViewType::ViewFinish: return "ViewFinish";
    default: return {};
    }
}

void BottomViewsManager::InitView(BottomViewType type) {
    BottomViewController* view = GetViewController(type);
    currentType = type;
    // With NextType cleared, HideCurrent and ShowNext do nothing until ChangeView names a target.
    NextType = BottomViewType::InValid;
    if (view) view->gameObject()->SetActive(true);
    ShowCurtain(1);
}

void BottomViewsManager::ChangeView(BottomViewType type) {
    if (type == currentType) return;
    if (!IsView(type)) {
        engine::Log::Warning("ChangeView: no view " + std::to_string(static_cast<int>(type)));
        return;
    }
    if (type == BottomViewType::ViewFinish) {
        // NextType has to be set before both calls, as each returns at once while it is InValid.
        NextType = type;
        HideCurrent();
        ShowNext();
        return;
    }
    ShowCurtain(2);
    NextType = type;
}

void BottomViewsManager::HideCurrent() {
    if (NextType == BottomViewType::InValid) return;
    BottomViewController* view = Slot(currentType);
    if (!view) return;
    view->gameObject()->SetActive(false);
    if (currentType == BottomViewType::ViewSolitaireMatch) {
        // The object is already inactive, so it is not seen during the linger.
        GameObject::Destroy(view->gameObject(), kLevelViewLinger);
        // The next switch to the level view makes a fresh one, even within the linger.
        bottomViewControllers[static_cast<size_t>(currentType)] = {};
    }
}

void BottomViewsManager::ShowNext() {
    if (NextType == BottomViewType::InValid) return;
    if (BottomViewController* view = GetViewController(NextType)) view->gameObject()->SetActive(true);
    // NextType keeps its value; being equal to currentType is what marks the switch as done for
    // HasPendingSwitch. currentType moves even when no view could be made.
    currentType = NextType;
}

BottomViewController* BottomViewsManager::GetViewController(BottomViewType type) {
    // Turns away Count and InValid before the array is indexed with them.
    if (!IsView(type)) return nullptr;
    if (BottomViewController* view = Slot(type)) return view;
    const std::string name = ViewName(type);
    GameObject* go = engine::Resources::Instantiate(name, RootTransform());
    if (!go) return nullptr;
    go->SetName(name);
    // A view that needs nothing of its own is driven by the plain controller.
    auto* view = go->GetComponent<BottomViewController>();
    if (!view) view = go->AddComponent<ViewGameController>();
    bottomViewControllers[static_cast<size_t>(type)] = engine::Ref<BottomViewController>(view);
    return view;
}

GameObject* BottomViewsManager::RootTransform() {
    // Looked up by name until found, then kept; while it is missing, each call searches and warns
    // again.
    if (!rootTransform) rootTransform = engine::Ref<GameObject>(GameObject::Find(kRootName));
    if (!rootTransform) engine::Log::Warning(std::string("No ") + kRootName + "; views made at the scene root");
    return rootTransform.Get();
}

BottomViewType BottomViewsManager::MapView() {
    const int stored = engine::Prefs::Get().GetInt(kMapViewKey, static_cast<int>(BottomViewType::ViewIdleLumvo));
    // A stored number outside 0 to 2, such as 3, is read as ViewIdleLumvo.
    mapView = IsView(static_cast<BottomViewType>(stored)) ? static_cast<BottomViewType>(stored)
                                                          : BottomViewType::ViewIdleLumvo;
    return mapView;
}

void BottomViewsManager::SetMapView(BottomViewType type) {
    mapView = type;
    engine::Prefs::Get().SetInt(kMapViewKey, static_cast<int>(type));
}

void BottomViewsManager::ShowCurtain(int status) {
    GameObject* curtain = objSceneChange.Get();
    if (!curtain) return;
    curtain->SetActive(true);
    if (auto* animator = curtain->GetComponent<engine::Animator>()) animator->SetInteger("status", status);
}

// The type must be one of the three views, since the index is not checked. A view being destroyed
// counts as absent, so GetViewController makes a new one instead of returning it.
BottomViewController* BottomViewsManager::Slot(BottomViewType type) const {
    BottomViewController* view = bottomViewControllers[static_cast<size_t>(type)].Get();
    return view && !view->gameObject()->IsDestroying() ? view : nullptr;
}
