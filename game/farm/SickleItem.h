#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/farm/SickleItemModel.h"
#include "game/farm/TimedToolItem.h"

// The sickle button: each tap spends a sickle and sends one along the harvest path, or, with
// none left, offers the way to earn more.
class SickleItem : public TimedToolItem {
public:
    static constexpr const char* kStampKey = "sickel_last_used_time";
    static constexpr const char* kSickleTemplate = "Sickle";
    static constexpr int kArrowAfterSeconds = 300;
    static constexpr int kProgressStep = 7;

    std::vector<engine::Ref<engine::GameObject>> harvetPath;

    void OnButtonTaped();

protected:
    int Count() override { return SickleItemModel::Instance().Count(); }
    engine::Action<>& CountEvent() override { return SickleItemModel::Instance().actionChanged; }
    const char* StampKey() const override { return kStampKey; }
    int ArrowAfterSeconds() const override { return kArrowAfterSeconds; }

private:
    void SendSickle();
};
