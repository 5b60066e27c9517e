/*
 * Works out a project's remaining time, turns reward categories into concrete rewards and converts
 * a project to and from its stored record. The sign of ticksStart separates an offer from a
 * started project. RecordClass, ToRecord and FromRecord share four field names, which must stay
 * the same in all three for saved projects to load.
 */
#include "game/mall/management/ExpeditionItem.h"

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"
#include "engine/platform/Random.h"
#include "game/app/TimeManager.h"

using engine::NrbfType;
using R = ExpeditionRewardType;

// A project of 3600 seconds started 600 seconds ago has 3000 left. Once the time is up the result
// is exactly 0, which the item view and CollectExpedition compare with directly.
float ExpeditionItem::GetLeftTime(engine::Ticks now) const {
    if (ticksStart <= 0) return -1;
    if (now < ticksStart) return time;
    const double elapsed = engine::TicksToSeconds(now - ticksStart);
    return elapsed >= time ? 0.0f : static_cast<float>(time - elapsed);
}

float ExpeditionItem::GetLeftTime() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? GetLeftTime(clock->dateTime.ticks()) : (ticksStart <= 0 ? -1.0f : time);
}

// The draws use the numeric values of ExpeditionRewardType, so reordering that enum would change
// what each category pays.
ExpeditionRewardType ExpeditionItem::GetRandItemType(ExpeditionRewardType reward) {
    switch (reward) {
    case R::RandomCoins: return static_cast<R>(engine::Random::Range(6, 8));
    case R::RandomCash: return static_cast<R>(engine::Random::Range(0, 2));
    case R::RandomBoost: return static_cast<R>(engine::Random::Range(2, 6));
    case R::RandomAll: return static_cast<R>(engine::Random::Range(0, 11));
    default: return reward;
    }
}

const std::shared_ptr<const engine::NrbfClass>& ExpeditionItem::RecordClass() {
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "ExpeditionItem",
        {{"type", NrbfType::Int32()},
         {"time", NrbfType::Single()},
         {"rewardItemList", NrbfType::List(NrbfType::Int32())},
         {"ticksStart", NrbfType::Int64()}});
    return cls;
}

engine::NrbfRecord ExpeditionItem::ToRecord() const {
    engine::NrbfRecord r(RecordClass());
    r.Set("type", type);
    r.Set("time", time);
    engine::NrbfList rewards(NrbfType::Int32());
    for (R reward : rewardItemList) rewards.Add(engine::NrbfValue(static_cast<std::int32_t>(reward)));
    r.Set("rewardItemList", engine::NrbfValue(std::move(rewards)));
    r.Set("ticksStart", static_cast<std::int64_t>(ticksStart));
    return r;
}

std::optional<ExpeditionItem> ExpeditionItem::FromRecord(const engine::NrbfRecord& r) {
    const engine::NrbfList* rewards = r.GetList("rewardItemList");
    if (!rewards) return std::nullopt;
    ExpeditionItem item;
    item.type = r.GetInt("type");
    item.time = r.GetFloat("time");
    item.ticksStart = r.GetLong("ticksStart", -1);
    for (const engine::NrbfValue& v : rewards->Items()) {
        const int reward = v.AsInt(-1);
        // One unknown reward rejects the whole record, before the number is cast to the enum.
        if (reward < 0 || reward >= kExpeditionRewardTypeCount) return std::nullopt;
        item.rewardItemList.push_back(static_cast<R>(reward));
    }
    // Written as a negated comparison so that a NaN duration is refused too; time < 0 would let it
    // pass.
    if (item.type < kCommon || item.type > kEpic || !(item.time >= 0)) return std::nullopt;
    return item;
}
