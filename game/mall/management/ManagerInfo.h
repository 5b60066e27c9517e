#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mall/management/ManagerDepartment.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Slider;
class Text;
} // namespace engine

class BoostManager;

// One manager's card: name, rank, animated head, effect, the state of its boost with its
// countdown, and the buttons to assign, unassign, boost and sell it. It shows the roster's own
// record, so the timers it shows are the live ones.
class ManagerInfo : public engine::Component {
public:
    static constexpr const char* kTemplate = "UIPanel/ManagerInfo";

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Image> iconMask;
    engine::Ref<engine::Image> imageBoost;
    engine::Ref<engine::Text> effectTime;
    engine::Ref<engine::Text> effectContent;
    engine::Ref<engine::GameObject> objLine;
    engine::Ref<engine::GameObject> objButtonSell;
    engine::Ref<engine::Button> buttonBoost;
    engine::Ref<engine::GameObject> sgHead;
    engine::Ref<engine::GameObject> objAssign;
    engine::Ref<engine::GameObject> objUnassign;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> sliderFillImage;
    engine::Ref<engine::Text> textBoost;

    std::shared_ptr<BoostManager> boostManager;
    bool isManagerPanelAssigned = false;
    ManagerDepartment department = ManagerDepartment::floor;
    // The station an assign tap puts the manager on.
    int assignLayer = 0;

    ManagerInfo();

    void SetManager(std::shared_ptr<BoostManager> bm, ManagerDepartment d, int layer = 0);
    void RefreshContent();
    void RefreshBoostStatus();
    void OnButtonDoBoostTaped();
    void OnButtonAssignTaped();
    void OnButtonUnAssignTaped();
    void OnButtonSellTaped();

    // Rank colours: junior, senior, executive.
    static engine::Color RankColour(int rank);

protected:
    void Start() override;

private:
    void ReplaceHead();

    std::string m_headTemplate;
};
