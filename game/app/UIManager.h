#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/BaseSingleton.h"
#include "game/app/UIBasePanel.h"
#include "game/app/UIPanelType.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

// Opens panels by kind on a stack: the panel in front is the top, the one below it is paused
// while it shows and resumed when it comes back to the top. A panel is made from its template
// "UIPanel/" + kind name under "UIRootView" on its first open and cached. Everything below the
// top panel is dimmed by the mask "PanelMask", except under the kinds that show none. Panels,
// the root and the mask are held by weak handle, so a scene unload leaves no dangling entry and
// the next use looks them up again.
class UIManager : public BaseSingleton<UIManager> {
public:
    static constexpr const char* kRootName = "UIRootView";
    static constexpr const char* kMaskName = "PanelMask";
    static constexpr const char* kTemplateFolder = "UIPanel/";
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMaskFadeSeconds = 0.3f;

    void OpenPanel(UIPanelType panelType);
    // Closes the top panel, whichever it is; with none open it only fades the mask out.
    void ClosePanel();
    // Closes that panel wherever it lies on the stack. Only when it was the top does the panel
    // below come to the front (resumed, masked as its kind wants); a panel no longer on the
    // stack is only hidden.
    void ClosePanel(UIBasePanel* panel);
    // The cached panel of that kind, or none; never creates one.
    UIBasePanel* GetPanel(UIPanelType panelType) const;
    UIBasePanel* GetOrCreatePanel(UIPanelType panelType);
    // The open panels, bottom first.
    std::vector<UIBasePanel*> OpenPanels() const;
    // A panel is open and the mask dims what lies below it: taps belong to the panels.
    bool HasPanelShowing();
    // Forgets every cached panel and closes every open one (before the scene goes).
    void CleanUp();

    // The panel root and its mask, made when the scene has none.
    engine::GameObject* RootView();
    engine::Image* MaskImage();

    // A panel counts as showing while it exists and its object is active and enabled.
    static bool IsShowing(const UIBasePanel* panel);
    // The toasts and the out-of-moves panel leave what lies below them undimmed.
    static bool ShowsNoMask(UIPanelType panelType);
    static bool IsToast(const UIBasePanel* panel);

private:
    UIBasePanel* CreatePanel(UIPanelType panelType);
    bool IsOnStack(const UIBasePanel* panel) const;
    bool RemoveFromStack(const UIBasePanel* panel);
    UIBasePanel* Top() const;
    void PruneDestroyed();
    // The new top after a close: resumed and put in front, with the mask its kind wants.
    void BringTopForward();
    void FadeMaskIn();
    void FadeMaskOut();
    void HideMask();
    void PlaceMaskBehindTop();
    static bool ShowsNoMask(const UIBasePanel* panel);

    std::map<UIPanelType, engine::Ref<UIBasePanel>> panelDict;
    std::vector<engine::Ref<UIBasePanel>> panelStack;
    engine::Ref<engine::GameObject> rootTransform;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Image> maskImage;
    // The mask was last told to dim (not to clear).
    bool maskDims = false;
};
