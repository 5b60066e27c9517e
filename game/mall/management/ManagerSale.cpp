/*
 * Sells an unassigned manager: the roster must hold it and carry out the sale before a share of
 * its hiring cash is paid into the current wallet.
 */
#include "game/mall/management/ManagerSale.h"

#include "game/app/DataManager.h"
#include "game/mall/management/DepartmentRoster.h"
#include "game/mall/simulation/BoostManager.h"

std::optional<BigNum> ManagerSale::Sell(ManagerDepartment department, const std::shared_ptr<BoostManager>& bm,
                                        float share) {
    const DepartmentRoster roster(department);
    if (!roster.HoldsUnassigned(bm) || !roster.Sell(*bm)) return std::nullopt;
    const BigNum hired(bm->hiredCash);
    // A whole share skips the multiplication and pays the stored amount as it is; half of 300 pays
    // 150.
    const BigNum paid = share == kWhole ? hired : hired * share;
    DataManager& data = DataManager::Instance();
    data.ChangeCash(data.GetCurrentCashType(), paid);
    return paid;
}
