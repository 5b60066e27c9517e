#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mall/management/ChestModel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class WorkerItem;

// One card group of an opened chest: the worker it went to, as the grant left it, with an
// arrow when the grant raised its level. The grant itself happened when the chest opened.
class ChestItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "UIPanel/ChestItem";

    // The front card and the two behind it, shown for groups of more than one card.
    std::array<engine::Ref<WorkerItem>, 3> cards;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::GameObject> levelUp;

    static void Register();

    void SetCards(const ChestModel::OpenedGroup& group);
};
