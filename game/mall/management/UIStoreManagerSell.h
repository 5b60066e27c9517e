#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/PanelSingleton.h"
#include "game/mall/management/ManagerDepartment.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class BoostManager;
class ManagerInfo;

// The dialog that sells an unassigned store, elevator or warehouse manager: half its hiring
// cash at once, or all of it after a rewarded video.
class UIStoreManagerSell : public PanelSingleton<UIStoreManagerSell> {
public:
    // Set by the card's sell button before the dialog opens.
    static inline std::shared_ptr<BoostManager> bm;
    static inline ManagerDepartment department = ManagerDepartment::floor;

    engine::Ref<engine::Text> textCash;
    engine::Ref<ManagerInfo> managerInfo;
    std::vector<engine::Ref<engine::GameObject>> hideItems;
    engine::Ref<engine::Button> buttonBoost;

    void OnEnter() override;
    void OnbuttonSell50Taped();
    void OnbuttonSell100Taped();
    // The video reward: the manager sold for all of its hiring cash, if it is still there.
    void SellFor100();

private:
    void Sell(float share);
    // The manager and roster this dialog opened for.
    std::shared_ptr<BoostManager> m_bm;
    ManagerDepartment m_department = ManagerDepartment::floor;
};
