/*
 * Keeps one video boost timer per mall as two stored stamps, start and length, under keys made
 * from cash type and building. AddVideo reads the timer, lets AfterVideo work out the next one and
 * writes it back; what is left is computed from the clock at each read, so nothing has to tick.
 */
#include "game/mall/management/AdBoostModel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/MallKey.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/ResearchModel.h"

namespace {

std::string StartKey(int cashType, int building) { return MallKey::Of("v_start_time_", cashType, building); }
std::string TotalKey(int cashType, int building) { return MallKey::Of("v_total_time_", cashType, building); }

double ResearchFactor(int item) {
    // The percentage is added on top of 1: 25 percent turns 4 hours per video into 5.
    return 1.0 + ResearchModel::Instance().GetCurrentPercentage(AdBoostModel::kResearchTree, item) / 100.0;
}

engine::Ticks HoursToTicks(double hours) { return engine::SecondsToTicks(hours * 3600.0); }

} // namespace

double AdBoostTimer::LeftSeconds(engine::Ticks now) const {
    if (start < 0 || total <= 0) return 0;
    // With start 100, length 50 and the clock set back to 80, the plain difference is 70 and is
    // cut to 50.
    const engine::Ticks left = std::min(start + total - now, total);
    return left > 0 ? engine::TicksToSeconds(left) : 0;
}

AdBoostTimer AdBoostTimer::AfterVideo(engine::Ticks now, engine::Ticks perVideo, engine::Ticks cap) const {
    const engine::Ticks left = engine::SecondsToTicks(LeftSeconds(now));
    // An ended boost starts afresh, as time already past would otherwise eat up the new hours.
    if (left <= 0) return {now, perVideo};
    // A start after the clock (the clock went back) is re-anchored at the clock, so the
    // stored stamps again read as what is left.
    if (left + perVideo > cap || start > now) return {now, std::min(left + perVideo, cap)};
    // Keeps the start and only lengthens the run: 1 hour into a 4-hour boost, one more video makes
    // it 8 long with 7 left. With 30 left and a cap of 32, the branch above restarts it at 32
    // instead.
    return {start, total + perVideo};
}

double AdBoostModel::HoursPerVideo() { return kHoursPerVideo * ResearchFactor(kHoursItem); }
double AdBoostModel::MaxHours() { return kMaxHours * ResearchFactor(kMaxItem); }
double AdBoostModel::BoostFactor() { return kFactor * ResearchFactor(kFactorItem); }

AdBoostTimer AdBoostModel::Read(int cashType, int building) {
    return {TickPrefs::Get(StartKey(cashType, building)), TickPrefs::Get(TotalKey(cashType, building))};
}

void AdBoostModel::Write(int cashType, int building, const AdBoostTimer& timer) {
    TickPrefs::Set(StartKey(cashType, building), timer.start);
    TickPrefs::Set(TotalKey(cashType, building), timer.total);
}

double AdBoostModel::GetTimeLeftSeconds(int cashType, int building) {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? Read(cashType, building).LeftSeconds(clock->dateTime.ticks()) : 0;
}

bool AdBoostModel::AddVideo(int cashType, int building) {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) {
        engine::Log::Warning("Ad boost added before the game clock exists; ignored");
        return false;
    }
    const AdBoostTimer next =
        Read(cashType, building).AfterVideo(clock->dateTime.ticks(), HoursToTicks(HoursPerVideo()), HoursToTicks(MaxHours()));
    Write(cashType, building, next);
    return true;
}
