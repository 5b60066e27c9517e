#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/app/UISuccessfulSolitaireType.h"
#include "game/mall/management/BOOSTER_TYPE.h"

// The farm's daily login: from open level 10 on, once the network time has come, one mall
// income boost a game-clock day, seven rewards in turn. A claim is due again at the first
// midnight after the day of the last one; missed days do not restart the turn.
class DailyLoginFarmModel : public BaseSingleton<DailyLoginFarmModel> {
public:
    static constexpr const char* kBonusIndexKey = "daily_login_bonus_index";
    static constexpr const char* kCurrentBonusIndexKey = "daily_login_current_bonus_index";
    static constexpr const char* kBonusTimeKey = "daily_farm_bonus_time";
    static constexpr int openLevel = 10;
    static constexpr int kDays = 7;
    static constexpr int kDaySeconds = 86400;
    static constexpr int kIncomeForText = 322;

    struct Reward {
        std::vector<BOOSTER_TYPE> boosts;
        UISuccessfulSolitaireType popUp;
    };
    static const std::array<Reward, kDays>& Rewards();
    // "2x income for 10M", the boosts of a reward joined by ", ".
    static std::string ContentText(int bonusIndex);

    // Raised when the seconds to the next claim change.
    static inline engine::Action<> actioStatusChanged;

    // The last seconds-to-next-claim announced; -1 until the first one of the run.
    int lastNextTime = -1;

    bool IsValid() const;
    // Seconds to the next claim: -1 while not valid (or the last claim lies ahead of the
    // clock), 0 when one is due, else up to a day.
    int GetNextBonusTime() const;
    // The reward the next claim grants, 0 to 6.
    int BonusIndex() const;
    void SetBonusIndex(int index);
    // The reward the last claim granted.
    int CurrentBonusInex() const;
    void SetCurrentBonusInex(int index);
    // Records a claim made now.
    void SaveBonusTime();
    // Grants the due reward's boosts and records the claim; false, granting nothing, when no
    // claim is due.
    bool Claim();

    void TimePassOneSeconds();
};
