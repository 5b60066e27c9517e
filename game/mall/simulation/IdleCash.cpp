/*
 * Works out the current mall's income rate, shows it and stores it for the time away.
 * RefreshContent computes and draws; OutputHasChanged does the same and then stores the rate with
 * a new away stamp. The latter runs on each output change and once a second, so the stored pair
 * stays close to the present.
 */
#include "game/mall/simulation/IdleCash.h"

#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallHudRules.h"
#include "game/mall/simulation/WarehouseController.h"

void IdleCash::Start() {
    DataManager::Instance().outputChangeAction.Add(this, [this] { OutputHasChanged(); });
    // InvokeRepeating below looks the method up by this name.
    RegisterMethod("OutputHasChanged", [this] { OutputHasChanged(); });
    // Fills the label before the first repeat a second later, without writing the stored rate or
    // the stamp itself.
    RefreshContent();
    InvokeRepeating("OutputHasChanged", kRepeatSeconds, kRepeatSeconds);
}

BigNum IdleCash::GetCurrentIdleCash() const {
    FloorStoreOpenMananger* stores = FloorStoreOpenMananger::Instance();
    ElevatorController* elevator = ElevatorController::Instance();
    WarehouseController* warehouse = WarehouseController::Instance();
    // The rate is the smallest of three outputs, so it cannot be formed while one of the stations
    // is missing.
    if (!stores || !elevator || !warehouse) {
        // A screen without its stations keeps the stored rate as it is.
        const DataManager& data = DataManager::Instance();
        return data.GetIdleCash(data.GetCurrentCashType(), data.GetCurrentBuilding());
    }
    return MallHudRules::IncomeRate(stores->GetCurrentExtraction(), elevator->LevelData().totalExtraction,
                                    warehouse->GetCurrentExtraction());
}

void IdleCash::RefreshContent() {
    idleCash = GetCurrentIdleCash();
    // Only the label takes the multipliers; idleCash stays the bare rate, and that is what gets
    // stored. Total times 3 with the offer running shows six times the rate.
    const float times = MallHudRules::ShownMultiplier(WareHouseBoosters::totalTimes, UIIdleCashOffer::Is2xIncome());
    if (text) text->SetText((idleCash * times).GetString() + "/s");
}

void IdleCash::OutputHasChanged() {
    RefreshContent();
    UpdateIdleDataAndTime(idleCash);
}

void IdleCash::UpdateIdleDataAndTime(const BigNum& rate) {
    DataManager& data = DataManager::Instance();
    const int cashType = data.GetCurrentCashType();
    const int building = data.GetCurrentBuilding();
    // A longer time away that no check has kept yet (a resume whose clock jump came after the
    // check) is kept before the stamp below ends it.
    AwayIncome::Check(cashType, building);
    data.SetIdleCash(cashType, building, rate);
    TimeManager::SetLeftBuidingDeltaTime(cashType, building);
}
