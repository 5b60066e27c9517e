#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The number of cards left in the stock, shown beside it.
class StockCounter : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void LateUpdate() override;

private:
    int shown = -1;
};
