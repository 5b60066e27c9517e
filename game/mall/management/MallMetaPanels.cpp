#include "game/mall/management/MallMetaPanels.h"

#include "game/mall/management/UIAdBoost.h"

void MallMetaPanels::Register() { UIAdBoost::Register(); }
