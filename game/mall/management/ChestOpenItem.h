#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/mall/management/ChestType.h"

namespace engine {
class SkeletonAnimation;
class Text;
} // namespace engine

// One chest kind on the opening panel: its count and the chest that opens on a tap.
class ChestOpenItem : public engine::Component {
public:
    static constexpr float kOpenSeconds = 1.133f;

    ChestType kind = ChestType::Common;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::SkeletonAnimation> chest;

    void RefreshContent();
    void OnButtonOpenTaped();
    void OnButtonOpenEndTaped();

protected:
    void Start() override;

private:
    engine::Coroutine OpenChest();
};
