#pragma once
#include <array>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The chest hint on the mall screen: the most valuable kind of chest waiting, with its count;
// a tap leads to the collectibles.
class ChestTips : public engine::Component {
public:
    static constexpr const char* kGuideKey = "chest_tips_guide";

    // Raised after every change of a chest list and when a floor opens.
    // The living hint follows it for as long as it exists.
    static inline engine::Action<> acionOpenFloor10;

    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> guide;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Image> imageChest;

    // The hint in the game's look, `size` square, on `parent`; hidden until a chest waits.
    static ChestTips* Build(engine::GameObject* parent, engine::Vec2 pos, float size);

    void RefreshContent();
    void OnButtonTaped();

protected:
    void Start() override;
};
