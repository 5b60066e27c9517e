#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mall/management/ExpeditionItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

// One project's view: an offer with its start button, a running project counting down, or a
// finished one waiting to be collected.
class ExpeditionItemController : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> buttonStart;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Image> imageTop;
    std::array<engine::Ref<engine::GameObject>, kExpeditionRewardTypeCount> rewardIcons;

    void SetExpeditionItem(const ExpeditionItem& item);
    void RefreshContent();

protected:
    void Update() override;

private:
    std::optional<ExpeditionItem> m_item;
};
