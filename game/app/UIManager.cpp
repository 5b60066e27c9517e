/*
 * Keeps the open panels on a stack and one shared mask behind the front panel. Opening pauses the
 * old top, sets the mask, enters the new panel and pushes it; closing removes a panel, hides it
 * and, if it was the top, resumes the next one and sets the mask again. The stack, the cache and
 * the mask are weak handles, so destroyed panels are pruned before the stack is used. Sibling
 * order decides what is painted in front, so the order of the SetAsLastSibling calls matters.
 */
#include "game/app/UIManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/app/AudioManager.h"
#include "game/app/PanelChrome.h"
#include "game/app/UIRootView.h"

namespace {
constexpr engine::Color kClear{0, 0, 0, 0};
// Both colours are black, so a fade changes only the alpha, between 0 and 0.7.
constexpr engine::Color kDimmed{0, 0, 0, UIManager::kMaskAlpha};

// A panel's kind is told by its object name, which CreatePanel sets; renaming the object breaks
// the toast and mask checks.
bool NamedAs(const UIBasePanel* panel, UIPanelType type) {
    return panel && panel->gameObject()->name() == UIPanelTypeName(type);
}
} // namespace

void UIManager::OpenPanel(UIPanelType panelType) {
    engine::Log::Debug("###############enter " + std::string(UIPanelTypeName(panelType)));
    PruneDestroyed();
    // Looked up once: the coin shop's opening sound plays once however deep the stack is.
    UIBasePanel* panel = GetOrCreatePanel(panelType);
    // A panel that cannot be made must not leave the one below paused for good.
    if (!panel || IsOnStack(panel)) return;
    // The new panel is not pushed yet, so Top() is still the panel it will cover.
    if (UIBasePanel* top = Top()) top->OnPause();
    if (ShowsNoMask(panelType)) {
        HideMask();
    } else {
        FadeMaskIn();
    }
    // The mask goes last here and OnEnter then puts the panel last, which leaves the mask directly
    // behind it.
    if (mask) mask->SetAsLastSibling();
    panel->Init();
    panel->OnEnter();
    panelStack.emplace_back(panel);
}

void UIManager::ClosePanel() {
    PruneDestroyed();
    if (UIBasePanel* top = Top()) {
        ClosePanel(top);
        return;
    }
    FadeMaskOut();
}

void UIManager::ClosePanel(UIBasePanel* panel) {
    PruneDestroyed();
    if (!panel) return;
    // Read before the removal, because afterwards Top() is already the panel below.
    const bool wasTop = panel == Top();
    if (!RemoveFromStack(panel)) {
        // Already off the stack (a toast popped with the panel above it, or a second close):
        // only its picture goes; the panels that are open stay as they are.
        if (panel->isActive) panel->OnExit();
        panel->InactivePanel();
        return;
    }
    panel->OnExit();
    panel->InactivePanel();
    if (!wasTop) return;
    // A toast exposed by the close leaves the stack with the closed panel but stays on screen,
    // in front, until its own close.
    UIBasePanel* toast = IsToast(Top()) ? Top() : nullptr;
    // With A, a toast and B on the stack, closing B leaves A as the top to resume. The toast's own
    // close later finds it off the stack and only hides it.
    if (toast) panelStack.pop_back();
    BringTopForward();
    if (toast) toast->gameObject()->SetAsLastSibling();
}

UIBasePanel* UIManager::GetPanel(UIPanelType panelType) const {
    auto it = panelDict.find(panelType);
    return it == panelDict.end() ? nullptr : it->second.Get();
}

UIBasePanel* UIManager::GetOrCreatePanel(UIPanelType panelType) {
    engine::Log::Debug(UIPanelTypeName(panelType));
    if (panelType == UIPanelType::UIShopCoins)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("coins_shop_open");
    // A cached handle whose panel was destroyed gives null, so the panel is made again and its
    // entry overwritten.
    if (UIBasePanel* cached = GetPanel(panelType)) return cached;
    return CreatePanel(panelType);
}

std::vector<UIBasePanel*> UIManager::OpenPanels() const {
    std::vector<UIBasePanel*> open;
    for (const auto& ref : panelStack)
        if (UIBasePanel* p = ref.Get()) open.push_back(p);
    return open;
}

bool UIManager::HasPanelShowing() {
    PruneDestroyed();
    if (panelStack.empty()) return false;
    // An open panel is not enough: with only UITips open the mask is off and the answer is false.
    engine::Image* image = MaskImage();
    return image && image->isActiveAndEnabled();
}

void UIManager::CleanUp() {
    // The stack has handles of its own, so emptying the cache first does not lose the open panels.
    panelDict.clear();
    PruneDestroyed();
    while (!panelStack.empty()) {
        ClosePanel();
        PruneDestroyed();
    }
}

engine::GameObject* UIManager::RootView() {
    if (rootTransform) return rootTransform.Get();
    engine::GameObject* root = engine::GameObject::Find(kRootName);
    if (!root) {
        engine::Log::Warning(std::string("No ") + kRootName + " in the scene; one is made for the panels");
        root = UIRootView::Create();
    }
    rootTransform = root->ref();
    return root;
}

// Also fills `mask`, so the fade methods call it before they touch that handle. If either handle
// is lost, both are looked up again.
engine::Image* UIManager::MaskImage() {
    if (mask && maskImage) return maskImage.Get();
    engine::GameObject* root = RootView();
    engine::GameObject* found = root->FindChild(kMaskName);
    if (!found) {
        engine::Log::Warning(std::string(kRootName) + " holds no " + kMaskName + "; one is made");
        found = UIRootView::CreateMask(root);
    }
    engine::Image* image = found->GetComponent<engine::Image>();
    if (!image) image = found->AddComponent<engine::Image>();
    mask = found->ref();
    maskImage = engine::Ref<engine::Image>(image);
    return image;
}

bool UIManager::IsShowing(const UIBasePanel* panel) { return panel && panel->isActiveAndEnabled(); }

bool UIManager::ShowsNoMask(UIPanelType panelType) {
    return panelType == UIPanelType::UITips || panelType == UIPanelType::UIAddMoves ||
           panelType == UIPanelType::UITipsLucky;
}

// Covers the same three kinds as the overload that takes a type; a kind added to one belongs in
// the other too.
bool UIManager::ShowsNoMask(const UIBasePanel* panel) {
    return IsToast(panel) || NamedAs(panel, UIPanelType::UIAddMoves);
}

bool UIManager::IsToast(const UIBasePanel* panel) {
    return NamedAs(panel, UIPanelType::UITips) || NamedAs(panel, UIPanelType::UITipsLucky);
}

UIBasePanel* UIManager::CreatePanel(UIPanelType panelType) {
    const std::string name(UIPanelTypeName(panelType));
    if (name.empty()) {
        engine::Log::Warning("No panel kind " + std::to_string(static_cast<int>(panelType)));
        return nullptr;
    }
    engine::GameObject* go = engine::Resources::Instantiate(kTemplateFolder + name, RootView());
    if (!go) return nullptr;
    go->SetName(name);
    auto* panel = go->GetComponent<UIBasePanel>();
    if (!panel) {
        engine::Log::Warning("Template " + std::string(kTemplateFolder) + name + " holds no panel");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    // Its opening pops it in to full size: what it shows there is painted ahead too.
    if (auto* pop = go->GetComponentInChildren<engine::Animator>(true)) PanelChrome::PaintAhead(go, pop->transform());
    // Made hidden, behind everything: it shows when it is opened.
    go->SetActive(false);
    go->SetAsFirstSibling();
    // Cached only once the panel is complete, so a failed creation is tried again at the next
    // opening.
    panelDict[panelType] = engine::Ref<UIBasePanel>(panel);
    return panel;
}

bool UIManager::IsOnStack(const UIBasePanel* panel) const {
    if (!panel) return false;
    for (const auto& ref : panelStack)
        if (ref.Get() == panel) return true;
    return false;
}

bool UIManager::RemoveFromStack(const UIBasePanel* panel) {
    return std::erase_if(panelStack, [panel](const engine::Ref<UIBasePanel>& ref) { return ref.Get() == panel; }) > 0;
}

// Null for an empty stack, but also when the last handle's panel was destroyed, hence the pruning
// beforehand.
UIBasePanel* UIManager::Top() const { return panelStack.empty() ? nullptr : panelStack.back().Get(); }

void UIManager::PruneDestroyed() {
    std::erase_if(panelStack, [](const engine::Ref<UIBasePanel>& ref) { return !ref; });
}

void UIManager::BringTopForward() {
    UIBasePanel* top = Top();
    if (!top) {
        FadeMaskOut();
        return;
    }
    top->OnResume();
    if (ShowsNoMask(top)) {
        FadeMaskOut();
    } else if (MaskImage() && (!maskDims || !mask->activeSelf())) {
        // The panel above it had the mask off: the panel back in front is dimmed again.
        FadeMaskIn();
    }
    // When B closes over A and both are dimmed, no fade restarts: the mask only moves from behind
    // B to behind A.
    PlaceMaskBehindTop();
}

void UIManager::FadeMaskIn() {
    engine::Image* image = MaskImage();
    maskDims = true;
    mask->SetActive(true);
    // Stops a fade-out still under way, which would go on towards clear and switch the mask off at
    // its end.
    engine::Tweens::Kill(maskImage);
    image->SetColor(kClear);
    engine::UITweens::DOColor(*image, kDimmed, kMaskFadeSeconds);
}

void UIManager::HideMask() {
    // Called for its effect on `mask`, which is used below.
    MaskImage();
    maskDims = false;
    engine::Tweens::Kill(maskImage);
    mask->SetActive(false);
}

void UIManager::FadeMaskOut() {
    engine::Image* image = MaskImage();
    maskDims = false;
    engine::Tweens::Kill(maskImage);
    // The mask stays active until the fade ends. The callback holds a copy of the weak handle,
    // since the object may be destroyed within those 0.3 seconds.
    engine::UITweens::DOColor(*image, kClear, kMaskFadeSeconds).OnComplete([m = mask] {
        if (engine::GameObject* go = m.Get()) go->SetActive(false);
    });
}

void UIManager::PlaceMaskBehindTop() {
    UIBasePanel* top = Top();
    if (!top) return;
    // With siblings A, mask, B and A on top, this gives A, B, mask, and the next step gives B,
    // mask, A.
    mask->SetAsLastSibling();
    top->gameObject()->SetAsLastSibling();
}
