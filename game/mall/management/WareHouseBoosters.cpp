/*
 * Shows which timed boosts run in the current mall and publishes their combined income multiplier
 * in the static totalTimes, which the porter's pay-in label reads. AddTo builds the strip and
 * fills its references, Start ties RefreshContent to the booster event and to a repeating call,
 * and a refresh works from a fresh BoostIncome snapshot. The two idle-cash functions need no
 * strip: they price a time away with the boosts in force at the moment of the call.
 */
#include "game/mall/management/WareHouseBoosters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/app/FloatText.h"
#include "game/mall/management/BoostIncome.h"
#include "game/mall/management/UIBooster.h"

void WareHouseBoosters::Start() {
    UIBooster::actionBoosterChanged.Add(this, [this] { RefreshContent(); });
    // The repeating call below finds the method by this name, so the two strings must match.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating("RefreshContent", kRepeatSeconds, kRepeatSeconds);
}

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building) {
    return GetIdleCashByTime(timePassed, cashType, building, DataManager::Instance().GetIdleCash(cashType, building));
}

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building, const BigNum& rate) {
    return BoostIncome::Earned(rate, timePassed, BoostIncome::Now(cashType, building));
}

void WareHouseBoosters::RefreshContent() {
    const DataManager& data = DataManager::Instance();
    const BoostIncome::Boosts boosts = BoostIncome::Now(data.GetCurrentCashType(), data.GetCurrentBuilding());
    int running = 0;
    // boosts.left shares its index with boosterItems, so icon k must stand for timed booster k; a
    // missing icon still counts towards the width.
    for (size_t k = 0; k < boosterItems.size(); ++k) {
        const bool on = boosts.left[k] > 0;
        running += on ? 1 : 0;
        if (engine::GameObject* icon = boosterItems[k].Get()) icon->SetActive(on);
    }
    totalTimes = BoostIncome::Multiplier(boosts);
    if (engine::Text* text = textTotalTimes.Get()) {
        text->gameObject()->SetActive(totalTimes > 1);
        text->SetText("x" + FloatText::Write(totalTimes));
    }
    // The width grows with the running boosts: three give 12.45 * 3 + 72 = 109.35.
    transform().SetSize({kIconWidth * static_cast<float>(running) + kBaseWidth, kHeight});
}

WareHouseBoosters* WareHouseBoosters::AddTo(engine::GameObject* parent, engine::Vec2 pos) {
    using Ui = engine::UiBuilder;
    engine::GameObject* strip = Ui::Box("WareHouseBoosters", parent, pos, {kBaseWidth, kHeight});
    auto* boosters = strip->AddComponent<WareHouseBoosters>();
    for (int k = 0; k < kTimedBoosterCount; ++k) {
        engine::Image* icon = Ui::Sprite("icon_boost", strip, {kIconWidth * static_cast<float>(k) - 40, 0}, {40, 40},
                                         "Booster" + std::to_string(k));
        icon->SetRaycastTarget(false);
        // Icons start hidden and appear once a refresh finds their booster running.
        icon->gameObject()->SetActive(false);
        boosters->boosterItems[static_cast<size_t>(k)] = engine::Ref<engine::GameObject>(icon->gameObject());
    }
    engine::Text* total = Ui::Outlined(Ui::Label(strip, "", {40, 0}, {110, 44}, engine::Text::kBodySize,
                                                 engine::PaletteRole::TextOnButton));
    total->SetColor(engine::Palette::Of(engine::PaletteRole::Coin));
    total->SetRaycastTarget(false);
    boosters->textTotalTimes = engine::Ref<engine::Text>(total);
    return boosters;
}
