#pragma once
#include <string>

#include "game/app/InAppPurchaseItem.h"
#include "game/shop/DeliveryTerms.h"

// The state of one coin delivery in the preference store: bought or not, collects done, and
// the game-clock stamp of the purchase or the last collect. A collect falls due a day after the
// stamp, thirty times, and the delivery then ends. All of it lives in the store, so every
// widget of the same delivery agrees and a restart keeps it.
class DeliveryModel {
public:
    static constexpr int kCollects = 30;
    static constexpr double kPeriodSeconds = 86400;

    explicit DeliveryModel(const DeliveryTerms& terms) : m_terms(terms) {}

    const DeliveryTerms& terms() const { return m_terms; }
    bool HasBought() const;
    int GetCollectTimes() const;
    // Seconds of game clock since the stamp; 0 for no stamp or one in the clock's future.
    double GetCollectPassedTime() const;
    int LeftCoins() const;
    bool IsDue() const;
    double SecondsToNextCollect() const;
    // A collect is paid only on server time: before it the game clock is the device clock,
    // which the player can move on.
    static bool HasServerTime();
    bool CanCollect() const { return HasBought() && IsDue() && HasServerTime(); }

    // Asks the host for the delivery unless it runs or a request for it is still unanswered.
    bool RequestPurchase(InAppPurchaseItem item) const;
    // The purchase grant: bought, stamped now, the first coins with the reward pop-up. Refused
    // (false, logged) while the delivery runs, so a second payment cannot restamp it.
    bool Buy() const;
    // One collect when one is due on server time; the thirtieth ends the delivery. False
    // (logged) otherwise.
    bool Collect() const;

private:
    std::string Key(const char* suffix) const;
    void SetCollectTime() const;
    static void ShowCoins(int coins);

    DeliveryTerms m_terms;
};
