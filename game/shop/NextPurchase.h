#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

// The badge announcing a bonus for the first purchase of any item: a 50x income boost of five
// minutes, paid once ever, after whatever is bought first.
class NextPurchase : public engine::Component {
public:
    static constexpr const char* kBoughtKey = "next_purchase";
    static constexpr int kGotText = 316;

    // Raised when the bonus has been paid.
    static inline engine::Action<> actionChange;

    static bool HasBought();
    // Once ever; later calls do nothing.
    static void SetBought();

    void RefreshContent();

protected:
    void Start() override;
};
