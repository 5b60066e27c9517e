/*
 * Shows how long the soonest-ending boost still runs. Start draws once and then repeats
 * RefreshContent, which asks GetMinBoosterTime afresh at each draw, so a boost begun elsewhere
 * appears at the next one without any notice being sent.
 */
#include "game/mall/management/BoosterLeftTime.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/Utility.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"

namespace {
constexpr float kRepeatSeconds = 1;
} // namespace

void BoosterLeftTime::Start() {
    // The name must match the one given to InvokeRepeating below.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating("RefreshContent", kRepeatSeconds, kRepeatSeconds);
}

float BoosterLeftTime::GetMinBoosterTime() const {
    double smallest = 0;
    auto consider = [&smallest](double left) {
        // Here 0 means nothing found yet, and ended timers are skipped: times of 0, 90 and 40 give
        // 40.
        if (left > 0 && (smallest <= 0 || left < smallest)) smallest = left;
    };
    for (double left : BoosterDataManager::Instance().TimedLeft()) consider(left);
    if (checkVideo) {
        const DataManager& data = DataManager::Instance();
        consider(TimeManager::GetVideoBoosterTimeLeftSeconds(data.GetCurrentCashType(), data.GetCurrentBuilding()));
    }
    return static_cast<float>(smallest);
}

void BoosterLeftTime::RefreshContent() {
    const float smallest = GetMinBoosterTime();
    const bool forever = UIIncomeOffer::Is2xIncome() || (checkIdle && UIIdleCashOffer::Is2xIncome());
    const bool shown = smallest > 0 || forever;
    for (const auto& view : objsLeftTime)
        if (engine::GameObject* go = view.Get()) go->SetActive(shown);
    engine::Text* text = textLeftTime.Get();
    if (!text || !shown) return;
    // A running timer takes precedence over a permanent offer. Both branches set the font size,
    // since the previous draw may have used the other one.
    if (smallest > 0) {
        text->SetText(Utility::GetTimeSting(smallest));
        text->SetFontSize(kTimeFontSize);
    } else {
        text->SetText("\u221E");
        text->SetFontSize(kForeverFontSize);
    }
}
