/*
 * Supplies the timed tool base with the shovel's count, count event, stamp key and arrow delay,
 * and adds a check image that follows the shared mode.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/TimedToolItem.h"

// The shovel button: switches the home map's shovel mode on and off; no shovel is spent.
class ShovelItem : public TimedToolItem {
public:
    static constexpr const char* kStampKey = "shovel_last_used_time";
    // The comparison is strict: after 360 whole seconds the arrow is still hidden, after 361 it
    // shows if a shovel is left.
    static constexpr int kArrowAfterSeconds = 360;
    static constexpr int kProgressStep = 8;

    engine::Ref<engine::Image> imageCheck;

    void RefreshContent() override;
    void OnButtonTaped();

protected:
    int Count() override { return ShovelItemModel::Instance().Count(); }
    engine::Action<>& CountEvent() override { return ShovelItemModel::Instance().actionCountChanged; }
    const char* StampKey() const override { return kStampKey; }
    int ArrowAfterSeconds() const override { return kArrowAfterSeconds; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Subscription to the mode's event, held from OnEnable to OnDisable.
    int m_checkToken = 0;
};
