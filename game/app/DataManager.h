#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "game/app/BigNum.h"
#include "game/app/GUIDE_TYPE.h"

// The player's currencies and the counters and flags several parts of the game share: mall
// cash per cash type, gold coins (which are the card side's gems too), blue gems, points, the
// current mall, the mall tutorial flags and three counters. Nothing is kept in memory: every
// read goes to the preference store and every change is written through at once, then
// announced on its event. Also the per-mall state of the mall game (prestige, barriers, stored
// income, the key suffix) and the fixed tables of the mall economy.
class DataManager {
public:
    static constexpr int kFirstRunMark = 1200;
    static constexpr int kCashTypeCount = 3;
    static constexpr int kBuildingCount = 5;
    static constexpr int kFloorCount = 30;
    static constexpr int kMaxPrestige = 5;
    static constexpr int kBarrierCount = 5;

    static constexpr std::array<std::string_view, kFloorCount> openCashes = {
        "10",     "1K",     "30K",    "600K",   "20M",    "2.4B",   "48B",    "960B",   "19.2T", "384T",
        "768aa",  "30.7ab", "1.53ac", "30.7ac", "614ac",  "12.2ae", "245ae",  "4.91af", "98.3af", "1.96ag",
        "19.6ah", "19.6ai", "19.6aj", "19.6ak", "19.6al", "196am",  "196an",  "294ao",  "589ap",  "1.47ar"};

    // Output multiplier of building b (row) after p prestiges (column).
    static constexpr std::array<std::array<int, kMaxPrestige + 1>, kBuildingCount> noramlPrestigeTimes = {{
        {1, 4, 20, 30, 45, 60},
        {3, 8, 28, 42, 63, 90},
        {6, 12, 33, 52, 76, 80},
        {10, 17, 38, 57, 84, 120},
        {14, 24, 48, 70, 100, 140},
    }};

    // Price of building b's next prestige (row) from count p (column), before research.
    static constexpr std::array<std::array<std::string_view, kMaxPrestige>, kBuildingCount>
        noramlPrestigeCashStrings = {{
            {"23.3ac", "57.6ak", "913ap", "702at", "110av"},
            {"142ad", "68.9ao", "13.2at", "4.2aw", "80az"},
            {"5.8ag", "3.32ar", "4.62av", "32.1ax", "270ax"},
            {"240ai", "166as", "95.4av", "45.6ay", "1.1bb"},
            {"980am", "88.1au", "324aw", "3.14ba", "15bc"},
        }};

    // Hours of waiting to unblock barrier i, before research.
    static constexpr std::array<float, kBarrierCount> barrierWaitTime = {1, 6, 24, 72, 120};

    // The one instance. The first access builds it and, on a fresh store, writes the starting
    // balances and hires the first mall's managers; those read the instance back while that
    // runs, which finds it already in place.
    static DataManager& Instance();
    static bool HasInstance() { return s_instance != nullptr; }

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;
    ~DataManager() = default;

    engine::Action<> actionPointsChange;
    engine::Action<> actionCoinsChange;    // raised after goldChangeAction
    engine::Action<> actionGemsChange;     // the gold balance changed through ChangeGemsCount
    engine::Action<> actionBlueGemsChange;
    engine::Action<> cashChangeAction;     // mall cash of any type
    engine::Action<> goldChangeAction;
    engine::Action<> outputChangeAction;   // raised by the mall stations
    int version = 0;
    // The last value read or written of StartTimes, FaildTimes and EnterStoreTimes.
    int startTimes = 0;
    int faildTimes = 0;
    int enterStoreTimes = 0;
    engine::Action<> actionCashTypeChanged;
    engine::Action<> guideFinishAction;

    // --- gold coins (also the gems), blue gems, points ---------------------------------------
    // A change that would leave a balance below 0 is refused: nothing is written and nothing
    // raised; coins, gems and blue gems then open the coin shop. A change whose result would
    // not fit a 32-bit balance is refused too, without the shop.
    int GetCoinsCount() const;
    int GetGemsCount() const;
    // A spend plays "spend_coins", also when refused.
    bool ChangeCoinsCount(int delta);
    bool ChangeGemsCount(int delta);
    int GetBlueGemsCount() const;
    bool ChangeBlueGemsCount(int delta);
    int GetPointsCount() const;
    bool ChangePointsCount(int delta);

    // --- the current mall ----------------------------------------------------------------------
    int GetCurrentCashType() const;
    void SetCurrentCashType(int index);
    int GetCurrentBuilding() const;
    void SetCurrentBuilding(int index);

    // --- mall cash -----------------------------------------------------------------------------
    BigNum GetCash(int type) const;
    BigNum GetCurrentCash() const;
    // Adds count (negative to spend). A gain above 10 readies the store-upgrade tutorial step
    // first. A result below 0, as the amount comparison sees it, is refused and opens nothing;
    // so a deficit that rounds away (1K out of 999) is taken and stored as it is.
    bool ChangeCash(int type, const BigNum& count);
    bool SpendCash(int cashType, const BigNum& count);
    bool SpendCurrentCash(const BigNum& count);

    // --- mall tutorial flags: 0 not ready, 1 ready, 2 finished -------------------------------
    bool IsGuideReady(GUIDE_TYPE type) const;
    bool IsGuideFinish(GUIDE_TYPE type) const;
    // Ready keeps a finished flag finished; not ready clears whatever was there.
    void SetGuideReady(GUIDE_TYPE index, bool ready);
    void SetGuideFinish(GUIDE_TYPE index);

    // --- counters (callers increment by reading and writing back) -----------------------------
    int GetStartTimes() const;
    int StartTimes();
    void SetStartTimes(int value);
    int FaildTimes();
    void SetFaildTimes(int value);
    int EnterStoreTimes();
    void SetEnterStoreTimes(int value);

    // Drops every subscriber of the nine events; the stored data stays.
    void CleanUp();

    // --- per-mall state of the mall game -------------------------------------------------------
    int GetBuidingPrestige(int cashType, int buiding) const;
    void SetBuidingPrestige(int cashType, int buiding, int prestige);
    int GetCurrentPrestige() const;
    void SetCurrentPrestige(int index);
    // The multiplier at the mall's present count.
    int GetBuidingPrestigeTimes(int cashType, int buiding) const;
    // After the next prestige; -1 when there is none (count 5).
    int GetBuidingNextPrestigeTimes(int cashType, int buiding) const;
    // Before the last prestige; -1 before any.
    int GetBuidingPrevPrestigeTimes(int cashType, int buiding) const;
    // The next prestige's price after research, in display form; none at count 5 or for a
    // building that does not exist.
    std::optional<std::string> GetBuidingPrestigeCashString(int cashType, int buiding) const;
    bool IsPrestigeCoinsAdded(int cashType, int buiding, int prestige) const;
    void SetPrestigeCoinsAdded(int cashType, int buiding, int prestige);

    // The current mall's key part: cash type, building and prestige count joined by "_".
    std::string GetPrefsAddString() const;

    // Barriers of the current mall, index 0 to 4.
    int GetBarrierStatus(int index) const;
    void SetBarrierStatus(int index, int status);
    // Seconds of the full wait after research.
    float GetUnblockTotalTime(int index) const;
    // Seconds left on the game clock; 0 when never started or over.
    float GetUnblockLeftTime(int index) const;
    // Starts the wait, or lengthens a running one by another full wait.
    void StartUnblockTime(int index);
    // Moves the end 30 minutes earlier.
    void SubtractUnblockTime30m(int index);
    // Ends the wait now (its end lands a second in the past).
    void SubtractAllUnblockTime(int index);

    // Stored income per second of a mall, and ten times it.
    BigNum GetIdleCash(int cashType, int buiding) const;
    void SetIdleCash(int cashType, int buiding, const BigNum& idleCash);
    BigNum GetOutputCash(int cashType, int buiding) const;

private:
    enum class Change { Done, Short, TooLarge };

    DataManager() = default;
    void Start();
    void RunFirstRunSetUp();
    static void WriteStartingBalances();
    static bool HireFirstManagers();

    static Change AddToBalance(std::string_view key, int delta);
    static bool Accepted(Change change, std::string_view key, bool shopWhenShort);
    static std::string CashKey(int type);
    static std::string GuideKey(GUIDE_TYPE type);
    int GuideFlag(GUIDE_TYPE type) const;
    void WriteGuideFlag(GUIDE_TYPE type, int value);

    static bool IsBuilding(int buiding, std::string_view caller);
    static bool IsBarrier(int index, std::string_view caller);
    int PrestigeColumn(int cashType, int buiding) const;
    std::string UnblockStartKey(int index) const;
    std::string UnblockLengthKey(int index) const;

    static inline std::unique_ptr<DataManager> s_instance;
};
