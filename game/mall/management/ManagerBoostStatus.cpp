/*
 * Turns a manager's two timers into what a card displays, and runs them for a manager without a
 * post. Of looks at the boost timer before the cool-down and changes nothing in the manager, while
 * RunUnassigned writes to both timers.
 */
#include "game/mall/management/ManagerBoostStatus.h"

#include "game/app/MultiLanguage.h"
#include "game/app/Utility.h"
#include "game/mall/management/ManagerEffect.h"
#include "game/mall/simulation/BoostManager.h"

namespace {
constexpr int kTextEffect = 185;
constexpr int kTextReadyIn = 198;
} // namespace

ManagerBoostStatus ManagerBoostStatus::Of(const BoostManager& m, float length, bool assigned) {
    ManagerBoostStatus s;
    if (m.leftBoostTime > 0) {
        s.state = State::Boosting;
        // With 15 s left of a 60 s boost the slider stands at 0.25 and drains towards 0; a length
        // of 0 gives 0 instead of a division by zero.
        s.slider = length > 0 ? m.leftBoostTime / length : 0;
        s.timeText = MultiLanguage::GetLanguageStringById(kTextEffect) + " " + Utility::GetTimeSting(m.leftBoostTime);
    } else if (m.leftFreezTime > 0) {
        s.state = State::CoolingDown;
        s.slider = m.freezTime > 0 ? m.leftFreezTime / static_cast<float>(m.freezTime) : 0;
        s.timeText = MultiLanguage::GetLanguageStringById(kTextReadyIn) + " " + Utility::GetTimeSting(m.leftFreezTime);
    } else {
        s.timeText = MultiLanguage::GetLanguageStringById(kTextEffect) + " " + ManagerEffect::General(length / 60.0f) + "m";
        s.boostEnabled = assigned;
    }
    return s;
}

void ManagerBoostStatus::RunUnassigned(BoostManager& m, float seconds) {
    if (m.leftBoostTime > 0) {
        m.leftBoostTime = 0;
        m.leftFreezTime = static_cast<float>(m.freezTime);
        // The elapsed seconds are not taken off the fresh cool-down; it starts to fall with the
        // next call.
        return;
    }
    if (m.leftFreezTime <= 0) return;
    m.leftFreezTime -= seconds;
    if (m.leftFreezTime < 0) m.leftFreezTime = 0;
}
