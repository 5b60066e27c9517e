#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/app/UIBasePanel.h"
#include "game/mall/management/DepartmentRoster.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
class Toggle;
} // namespace engine

class BoostManager;
class ManagerInfo;

// What the store, elevator and warehouse manager panels share: the price of the next hire with
// the hire button, the card of the station's manager, and the cards of the unassigned ones in
// one list or, from ten on, in tabs by effect type. Each panel names its roster, its station
// and the event its station follows.
class UIManagersPanel : public UIBasePanel {
public:
    // List 0 shows at most this many of the unassigned managers; the type lists show them all.
    static constexpr int kFirstListCap = 10;
    static constexpr float kCardStep = 168;
    static constexpr float kFocusScale = 1.05f;
    static constexpr float kFocusSeconds = 0.3f;

    engine::Ref<engine::GameObject> objTopAssignedManager;
    engine::Ref<ManagerInfo> mngrInfoAssigned;
    engine::Ref<engine::GameObject> objAllInOne;
    engine::Ref<engine::GameObject> objSeparated;
    std::vector<engine::Ref<engine::GameObject>> toggleViews;
    std::vector<engine::Ref<engine::Toggle>> toggles;
    // Per list: the content that receives its cards and the scroll view around it.
    std::vector<engine::Ref<engine::GameObject>> transformContent;
    std::vector<engine::Ref<engine::ScrollRect>> scrollViews;
    // Per list, its cards in list order.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> listScrollItems;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Button> buttonHire;

    std::shared_ptr<BoostManager> newHiredBoostmanager;
    int currentToggle = 0;
    // The hire price as shown; a hire pays exactly this.
    std::string shownPrice;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void ManagerInfoChange();
    void OnButtonHireManagerTaped();
    void OnToggleValueChanged(bool value);
    engine::GameObject* AddManagerInfo(engine::GameObject* content, std::shared_ptr<BoostManager> bm, int index);
    static void ItemFocus(engine::GameObject* view);
    // The tab index of a tab's object name, or -1.
    int TabOfToggle(const std::string& name) const;

    DepartmentRoster Roster() const { return DepartmentRoster(Department()); }
    virtual ManagerDepartment Department() const = 0;
    virtual int Layer() const = 0;
    virtual engine::Action<>& NewManagerAction() const = 0;
    // The tabs' object names in tab order, the last one ("ToggleSuper") without a list.
    virtual std::vector<std::string> TabNames() const = 0;

protected:
    void Update() override;
    // The floor panel reports and finishes its tutorial step around a hire.
    virtual void BeforeHire() {}
    virtual void AfterHirePaid() {}

private:
    void ShowAssigned();
    void ShowTab();
    void FillList(size_t list, const ManagerRoster::List& managers, int cap);
    void ScrollTo(size_t list, int index, int count);

    engine::Subscription m_cashSub;
    engine::Subscription m_rosterSub;
};
