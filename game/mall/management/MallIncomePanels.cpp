#include "game/mall/management/MallIncomePanels.h"

#include "game/mall/management/ResearchTemplate.h"

void MallIncomePanels::Register() { ResearchTemplate::Register(); }
