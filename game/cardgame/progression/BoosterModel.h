#pragma once
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/platform/Ticks.h"
#include "game/app/BaseSingleton.h"
#include "game/cardgame/progression/BoosterType.h"

// The boosters the player owns, which are selected for the next level start and how long
// unlimited use runs, and the flags behind the notices of new boosters, all read from and
// written to the preference store at once; and the fixed tables of unlock levels, free gifts
// and prices.
class BoosterModel : public BaseSingleton<BoosterModel> {
public:
    static constexpr const char* kCountKey = "booster_count_";
    static constexpr const char* kCheckedKey = "booster_checked_";
    static constexpr const char* kNewAddKey = "booster_new_add_";
    static constexpr const char* kUnlimitedEndKey = "booster_unlimited_end_time_";
    static constexpr const char* kShowedKey = "booster_showed_";
    static constexpr const char* kShowTipKey = "booster_show_tip_";

    // A selection or tip flag changed.
    engine::Action<> OnChangeBoosterType;
    // A booster was received: a bonus count or unlimited time.
    engine::Action<> actionAddCountOrTime;

    // Once the level of the booster's unlock number has been won.
    bool IsUnLocked(BoosterType type) const;
    int GetCount(BoosterType type) const;
    // Adds `count` (negative to spend); false, storing nothing, when that would go below 0.
    // Reaching 0 clears the selection. A bonus grant flags the booster as newly added.
    bool ChangeCount(BoosterType type, int count, bool isBonus);
    bool IsChecked(BoosterType type) const;
    void SetChecked(BoosterType type, bool isChecked);
    // The tip badge on the booster's button.
    bool IsShowTips(BoosterType type) const;
    void SetShowTips(BoosterType type, bool isShow);
    // The stored end of the unlimited-use period (device clock), 0 for none.
    engine::Ticks GetUnlimitedEndTime(BoosterType type) const;
    // Whole seconds of unlimited use left on the device clock; 0 when none.
    int GetUnlimitedLeftTime(BoosterType type) const;
    void AddUnlimitedTime(BoosterType type, int seconds);

    // Unlocked and its unlock panel not shown yet.
    bool HasNewShowed(BoosterType type) const;
    void SetNewShowed(BoosterType type);
    // The highest booster whose unlock panel is due (boosters open from the start have none);
    // -1 for none.
    int GetNewBooster() const;
    // Received since the inventory was last looked at.
    bool IsBoosterNewAdded(BoosterType type) const;
    void SetBoosterNewAddedRead(BoosterType type);

    static int GetUnlockLevel(BoosterType type);
    static int GetFreeCount(BoosterType type);
    // The price in coins of one booster on the booster buttons.
    static int GetPrice(BoosterType type);
    // What the price is paid in: 0 for coins, otherwise gems.
    static int GetValuationType(BoosterType type);

private:
    static std::string Key(const char* prefix, BoosterType type);
    static bool Valid(BoosterType type);
    bool IsSet(const char* prefix, BoosterType type) const;
    void SetFlag(const char* prefix, BoosterType type, bool on);
    void MarkReceived(BoosterType type);
};
