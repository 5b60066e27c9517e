/*
 * Shows each pack object whose offer has time left and hides the rest; the loop index doubles as
 * the AllPackType, so both must keep one order.
 */
#include "game/farm/UIAllPacks.h"

#include "game/app/ViewShow.h"
#include "game/farm/AllPacksModel.h"

void UIAllPacks::OnEnter() {
    UIBasePanel::OnEnter();
    for (int i = 0; i < kAllPackCount; ++i)
        ViewShow::Set(objPacks[static_cast<size_t>(i)], AllPacksModel::Instance().GetPackLeftTime(static_cast<AllPackType>(i)) > 0);
}
