#pragma once
#include "game/app/BaseSingleton.h"

// The card side's daily win. So far only the first-win flag that a won level sets is kept; the
// daily sticker, its date and the claim are not yet.
class DailyWinModel : public BaseSingleton<DailyWinModel> {
public:
    static constexpr const char* kFirstWinKey = "DailydayFirstWin";
    static constexpr int kOpenLevel = 11;
    static constexpr const char* kClaimDateKey = "DailyWinTime";

    // The game clock has the network time and level 11 is open.
    bool IsValid() const;
    // A level was won since the last claim.
    bool IsFirstWin() const;
    // Stored only while the feature is valid.
    void SetFirstWin(bool isWin) const;
    // Valid, a level won since the last claim, and no claim today (game clock).
    bool IsDailyFirstWin() const;
    // Today's sticker was collected (game clock).
    bool IsCollectSticker() const;
    // Records today as the day of the last claim.
    void SetDailyWineTime() const;
};
