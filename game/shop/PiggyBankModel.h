#pragma once
#include <array>
#include <vector>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/shop/PiggyStatus.h"

// The piggy bank. So far the limits and opening levels the server's configuration sets, the
// gems of the first piggy and its status; buying it, the later piggies and its panel are not
// kept yet, so a piggy filling up queues no panel.
class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
public:
    static constexpr const char* kGemsKey = "piggy_gems";
    static constexpr const char* kSeenKey = "piggy_seen";
    // A piggy is full at maxGems and can be bought above minBuyGems.
    static inline int maxGems = 1000;
    static inline int minBuyGems = 500;
    // Piggy i is offered once the open-level count is above entry i.
    static inline std::vector<int> openLevels{6, 10, 15, 80, 130, 152};
    // The gems of the first, second and third star gem of one level end.
    static constexpr std::array<int, 6> starGems{20, 40, 80, 20, 40, 80};

    engine::Action<> actionChange;

    int CurrentGems() const;
    void SetCurrentGems(int gems);
    // Adds gems up to the full piggy; false when nothing was added.
    bool AddGems(int gems);
    PiggyStatus GetStatus() const;
};
