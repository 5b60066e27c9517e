#include "game/app/UIPanelViews.h"

#include "engine/core/GameObject.h"
#include "game/app/UIManager.h"

UIPanelViews::UIPanelViews() {
    RegisterMethod("OnButtonPanelMaskTaped", [this] { OnButtonPanelMaskTaped(); });
}

void UIPanelViews::Start() { InvokeRepeating("OnButtonPanelMaskTaped", kCheckSeconds, kCheckSeconds); }

void UIPanelViews::OnButtonPanelMaskTaped() {
    engine::GameObject* maskObject = objMask.Get();
    if (!maskObject || !maskObject->activeSelf()) return;
    for (const auto& child : gameObject()->children())
        if (!OnlyMaskShows(child.get())) return;
    maskObject->SetActive(false);
}

// The watchdog's own object is the root the mask and the panels lie under; below it only the
// mask and the watchdog itself may be active.
bool UIPanelViews::OnlyMaskShows(const engine::GameObject* go) const {
    if (!go->activeSelf()) return true;
    if (go->name() != UIManager::kMaskName && go->name() != kName) return false;
    for (const auto& child : go->children())
        if (!OnlyMaskShows(child.get())) return false;
    return true;
}
