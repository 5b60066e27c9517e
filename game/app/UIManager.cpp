#include "game/app/UIManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/app/AudioManager.h"
#include "game/app/CoinShopLink.h"

namespace {
bool IsToast(const UIBasePanel* panel) {
    const std::string& name = panel->gameObject()->name();
    return name == UIPanelTypeName(UIPanelType::UITips) || name == UIPanelTypeName(UIPanelType::UITipsLucky);
}
} // namespace

UIManager::UIManager() {
    CoinShopLink::SetOpener([] { UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins); });
}

void UIManager::OpenPanel(UIPanelType panelType) {
    engine::Log::Debug("###############enter " + std::string(UIPanelTypeName(panelType)));
    PruneDestroyed();
    if (UIBasePanel* top = Top()) {
        UIBasePanel* wanted = GetOrCreatePanel(panelType);
        // A panel that cannot be made must not leave the one below paused for good.
        if (!wanted || IsOnStack(wanted)) return;
        top->OnPause();
    }
    UIBasePanel* panel = GetOrCreatePanel(panelType);
    if (!panel) return;
    panel->OnEnter();
    panelStack.emplace_back(panel);
}

void UIManager::ClosePanel() {
    PruneDestroyed();
    if (panelStack.empty()) return;
    engine::Ref<UIBasePanel> closed = panelStack.back();
    panelStack.pop_back();
    if (UIBasePanel* panel = closed.Get()) {
        panel->OnExit();
        panel->InactivePanel();
    }
    UIBasePanel* below = Top();
    if (!below) return;
    // A toast under the closed panel stays on screen until its own close; it leaves the stack.
    if (IsToast(below)) {
        panelStack.pop_back();
        return;
    }
    below->OnResume();
}

UIBasePanel* UIManager::GetPanel(UIPanelType panelType) const {
    auto it = panelDict.find(panelType);
    return it == panelDict.end() ? nullptr : it->second.Get();
}

UIBasePanel* UIManager::GetOrCreatePanel(UIPanelType panelType) {
    engine::Log::Debug(UIPanelTypeName(panelType));
    if (panelType == UIPanelType::UIShopCoins)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("coins_shop_open");
    if (UIBasePanel* cached = GetPanel(panelType)) return cached;
    return CreatePanel(panelType);
}

std::vector<UIBasePanel*> UIManager::OpenPanels() const {
    std::vector<UIBasePanel*> open;
    for (const auto& ref : panelStack)
        if (UIBasePanel* p = ref.Get()) open.push_back(p);
    return open;
}

bool UIManager::IsShowing(const UIBasePanel* panel) { return panel && panel->isActiveAndEnabled(); }

UIBasePanel* UIManager::CreatePanel(UIPanelType panelType) {
    const std::string name(UIPanelTypeName(panelType));
    if (name.empty()) {
        engine::Log::Warning("No panel kind " + std::to_string(static_cast<int>(panelType)));
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Find(kRootName);
    if (!root) engine::Log::Warning(std::string("No ") + kRootName + "; panel " + name + " made at the scene root");
    engine::GameObject* go = engine::Resources::Instantiate(kTemplateFolder + name, root);
    if (!go) return nullptr;
    go->SetName(name);
    auto* panel = go->GetComponent<UIBasePanel>();
    if (!panel) {
        engine::Log::Warning("Template " + std::string(kTemplateFolder) + name + " holds no panel");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    panelDict[panelType] = engine::Ref<UIBasePanel>(panel);
    return panel;
}

bool UIManager::IsOnStack(const UIBasePanel* panel) const {
    if (!panel) return false;
    for (const auto& ref : panelStack)
        if (ref.Get() == panel) return true;
    return false;
}

UIBasePanel* UIManager::Top() const { return panelStack.empty() ? nullptr : panelStack.back().Get(); }

void UIManager::PruneDestroyed() {
    std::erase_if(panelStack, [](const engine::Ref<UIBasePanel>& ref) { return !ref; });
}
