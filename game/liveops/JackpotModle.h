#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/app/SecondTickLog.h"
#include "game/liveops/BonusType.h"
#include "game/liveops/JackpotPrize.h"
#include "game/liveops/JackpotType.h"

// The pinball jackpot: its gate with the first-unlock gift, the free drops and their 48-hour
// refill, the paid drop, the board's drop cycle, what each slot pays, the like counter with its
// cooldown, and the made-up previous winner the board congratulates.
//
// A drop is paid when it starts and settled exactly once: by the slot it hits (which pays the
// slot's prize) or by a refund when it reaches none. How it was paid is stored with the payment
// and taken with the settlement, so a game killed while the ball falls gives the drop back at
// its next start. The like cooldown runs on the game clock
// as one stamp, so a new year or a device clock moved by hand neither ends nor stretches it.
class JackpotModle : public BaseSingleton<JackpotModle> {
public:
    static constexpr const char* kFreeDropKey = "jackpot_free_drop_times";
    static constexpr const char* kFirstPlayKey = "FirstPlayJackpot";
    static constexpr const char* kLeftTimeKey = "Jackpot_leftTime";
    static constexpr const char* kDropCountKey = "JackpotDropCount";
    static constexpr const char* kBonusTypeKey = "JackpotBonusType";
    static constexpr const char* kGoodCountKey = "JackpotGoodCount";
    static constexpr const char* kGoodTimeKey = "JackpotGoodTime";
    static constexpr const char* kGoodHoursKey = "JackpotGoodHours";
    static constexpr const char* kChangeInformationKey = "isChangeInformation";
    static constexpr const char* kWinnerIconKey = "JackpotPreviousWinnerIcon";
    static constexpr const char* kWinnerNameKey = "JackpotPreviousWinnerName";
    static constexpr const char* kWinnerHourKey = "JackpotWinnerTimeHour";
    static constexpr const char* kWinnerMinuteKey = "JackpotWinnerTimeMinute";
    // How the drop in the air was paid: kPaidFree or kPaidCoins; absent while none falls.
    static constexpr const char* kDropInFlightKey = "JackpotDropInFlight";
    static constexpr int kPaidFree = 1, kPaidCoins = 2;

    static constexpr int validLevelCount = 10;
    static constexpr int dropGold = 70;
    static constexpr int kFirstUnlockDrops = 2;
    static constexpr int kRefillSeconds = 172800;
    static constexpr int JackpotFulllGoodCount = 5;
    // Likes wait a whole number of hours in [min, max).
    static constexpr int kLikeMinHours = 2, kLikeMaxHours = 6;
    static constexpr int kWinnerNames = 30;

    // Slot labels and prize counts by prize - 1.
    static constexpr std::array<const char*, 6> JackpotBonus = {"X1", "X1", "56", "X1", "X1", "Jackpot"};
    static constexpr std::array<int, 7> bonusCount = {1, 1, 56, 1, 1, 10000, 1};
    static const std::array<const char*, kWinnerNames> winnerName;

    enum class DropResult { Ignored, NeedCoins, Dropped };
    enum class LikeResult { Ignored, Liked, EarnedFreeDrop };

    // The prize of the slot hit last.
    BonusType bonusType = BonusType::Null;
    // What the last slot hit paid, for the pop-up that follows it.
    JackpotPrize lastPrize;
    // Seconds to the refill as last announced; -1 before the first tick.
    int lastNextTime = -1;

    engine::Action<> OnChnageJackpotType;
    engine::Action<> OnChangeFreeTimes;
    engine::Action<> OnChangeJackpotWinnerInformation;
    // Raised when the seconds to the next free-drop refill change.
    engine::Action<> OnPassOneSecond;

    // Open from the tenth level on; the first time it finds itself open it gives two drops.
    bool IsValid() const;

    int GetFreeCount() const;
    // Never below 0.
    void ChangeFreeCount(int count);

    // Seconds to the end of the refill period on the game clock: 0 when due (or never begun),
    // -1 while closed or when the period begins after the clock.
    int GetNextJackpotTime() const;
    void ChangeJackpotTime();
    // A due refill begins the next period and tops the free drops up to one. Returns the
    // seconds to the refill as they were before.
    int RefillIfDue();
    void TimePassOneSeconds();

    JackpotType GetJackpotType() const { return jackpotType; }
    void SetJackpotType(JackpotType type);

    bool GetFirstPlay() const;
    void SetFirstPlay(bool isFirst);
    BonusType GetJackpotBonusType() const;
    void ChangeJackpotBonusType(BonusType type);
    int GetJackpotDropCount() const;
    // Adds count; the stored count never drops below 0.
    void SetJackpotDropCount(int count);

    // Starts a drop from Loading: a free drop if one is held, else dropGold coins. Refused
    // (Ignored) outside Loading; NeedCoins when neither pays, and nothing changes.
    DropResult Drop();
    // The falling ball hit a slot paying `bonus`: the prize is granted now, once, and the board
    // moves to End. A hit outside Playing pays nothing and returns a prize not granted.
    JackpotPrize SlotHit(BonusType bonus);
    // The ball reached no slot: its drop is given back and the board is ready again.
    void RefundDrop();
    // Gives back a drop an earlier run paid for and never settled (killed while the ball fell).
    void GiveBackCutShortDrop();
    // The prize table: grants `bonus` and says how the pop-up announces it.
    static JackpotPrize GrantBonus(BonusType bonus);

    int GetJackpotGoodCount() const;
    void SetJackpotGoodCount(int value);
    // Adds value, never above JackpotFulllGoodCount.
    void ChangeJackpotGoodCount(int value);
    // Begins a like cooldown of `hours` on the game clock.
    void ChangeJacpotGoodTime(int hours);
    // Seconds left of the like cooldown, 0 when over or never begun, never above its length.
    int GetJackpotGoodTime() const;
    // One like, refused while its cooldown runs or a reward is on its way. The fifth like
    // gives a free drop and starts the count again.
    LikeResult Like();

    bool GetChangeInformation() const;
    void ChangeInformation(bool isChangeInformation);
    void ChangeJackpotPreviousWinner(int icon, const std::string& name);
    int GetJackpotWinnerIcon() const;
    std::string GetJackpotWinnerName() const;
    // The winner is shown as having won 1 to 4 minutes before now (device clock).
    void SetJackpotWinnerTime();
    // How long ago the winner won: "n min ago", or whole hours past 60 minutes.
    std::string GetJackpotWinnerTime() const;
    // After the like cooldown, a winner not yet congratulated is replaced by a new one with a
    // fresh time. A missing winner, or one whose avatar is not among `iconCount`, is drawn anew.
    void RefreshWinner(int iconCount);

private:
    void DrawWinner(int iconCount);
    void GiveBack();

    JackpotType jackpotType = JackpotType::End;
};
