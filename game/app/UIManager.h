#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/BaseSingleton.h"
#include "game/app/UIBasePanel.h"
#include "game/app/UIPanelType.h"

// Opens panels by kind on a stack: the panel in front is the top, the one below it is paused
// while it shows and resumed when it closes. A panel is made from its template "UIPanel/" +
// kind name under "UIRootView" on its first open and cached. Panels are held by weak handle, so
// a scene unload leaves no dangling entry.
// Not kept here yet: the dimming mask with its fades, HasPanelShowing and CleanUp.
class UIManager : public BaseSingleton<UIManager> {
public:
    static constexpr const char* kRootName = "UIRootView";
    static constexpr const char* kTemplateFolder = "UIPanel/";

    UIManager();

    void OpenPanel(UIPanelType panelType);
    // Closes the top panel, whichever it is.
    void ClosePanel();
    // The cached panel of that kind, or none; never creates one.
    UIBasePanel* GetPanel(UIPanelType panelType) const;
    UIBasePanel* GetOrCreatePanel(UIPanelType panelType);
    // The open panels, bottom first.
    std::vector<UIBasePanel*> OpenPanels() const;

    // A panel counts as showing while it exists and its object is active and enabled.
    static bool IsShowing(const UIBasePanel* panel);

private:
    UIBasePanel* CreatePanel(UIPanelType panelType);
    bool IsOnStack(const UIBasePanel* panel) const;
    UIBasePanel* Top() const;
    void PruneDestroyed();

    std::map<UIPanelType, engine::Ref<UIBasePanel>> panelDict;
    std::vector<engine::Ref<UIBasePanel>> panelStack;
};
