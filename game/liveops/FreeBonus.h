#pragma once
#include "engine/ui/Palette.h"
#include "game/liveops/FreeGift.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

// The free bonus gift: every 30 minutes of the game clock, with even odds, a few coins or 100
// minutes of the current mall's income. Shares its stamp with the free coins. Off until the
// server time has set the clock.
class FreeBonus : public FreeGift {
public:
    static constexpr const char* kTemplate = "FreeBonus";
    static inline int rewardTime = 1800;
    static constexpr int kMinCoins = 34, kMaxCoins = 45;
    static constexpr int kTitleText = 253, kCoinsText = 86, kCashText = 87;

    engine::Ref<engine::Animator> buttonAnimator;
    engine::Ref<engine::Image> buttonImage;
    engine::Color materialGray{0.7f, 0.7f, 0.7f, 1};

    static long long GetLastCollectTime();
    static void SetLastCollectTime();
    static bool CanCollect();

    void OnButtonCollectTaped() override;

protected:
    bool Ready() const override { return CanCollect(); }
    int WaitSeconds() const override { return rewardTime; }
    void SetButtonLive(bool live) override;

private:
    static void GrantCoins();
    static void GrantCash();
};
