#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The lives panel: the time to the next life or the unlimited time left, a full refill, one
// more maximum life and a day of unlimited lives for coins, a life for a video, and the stock
// of bonus lives. Opened for want of a life, it remembers the wanted level and opens the play
// panel for it on closing once a life is in hand.
class UILives : public UIPanelSingleton<UILives> {
public:
    static constexpr int kUnlimitedSeconds = 86400;
    static constexpr int kRefill = 0, kMaxAdd = 1, kUnlimited = 2;

    // The level to open the play panel for after closing; -1 for none.
    static inline int openPlayLevel = -1;
    // Coin prices of the refill, the one more maximum life and the day of unlimited lives.
    static inline std::array<int, 3> prices = {199, 399, 599};

    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<engine::Text> textRefillPrice;
    engine::Ref<engine::Text> textMaxAddPrice;
    engine::Ref<engine::Text> textUnlimitedPrice;
    engine::Ref<engine::Button> buttonWatch;
    engine::Ref<engine::Button> buttonRefill;
    engine::Ref<engine::Button> buttonMax;
    engine::Ref<engine::Text> textLeftBonusLives;
    engine::Ref<engine::Button> buttonUseBonus;

    // Process state back to a fresh start.
    static void Reset();

    void OnEnter() override;
    void RefreshContent() override;
    void OnCloseAnimationFinshied() override;

    void OnButtonWatchTaped();
    void OnButtonBuyRefillTaped();
    void OnButtonBuyMaxAddTaped();
    void OnButtonBuyUnlimitedTaped();
    void OnButtonUseBonusTaped();
    // The life video was watched.
    void VideoFinishedGetOneLife();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Pays `price` coins; false, granting nothing, when the balance cannot cover it.
    static bool Pay(int price);
    void ShowGranted(const std::string& content);
    static std::string OneLifeText();
};
