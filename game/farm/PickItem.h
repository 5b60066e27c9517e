#pragma once
#include "game/farm/FarmToolItem.h"
#include "game/farm/PickItemModel.h"

// The pick counter: it only shows the count.
class PickItem : public FarmToolItem {
protected:
    int Count() override { return PickItemModel::Instance().Count(); }
    engine::Action<>& CountEvent() override { return PickItemModel::Instance().actionChanged; }
};
