#pragma once
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UIPanelSingleton.h"
#include "game/cardgame/progression/DoubleCheckType.h"

// The out-of-moves panel: five more stock cards for coins, three for a video, a spin of the
// win-moves wheel, or giving up, which costs a life and needs a second tap once a 3 s
// countdown has run out. It shows no dimming mask, so the level's booster buttons stay usable.
class UIAddMoves : public UIPanelSingleton<UIAddMoves> {
public:
    static constexpr const char* kVideoKeyPrefix = "add_by_video";
    static constexpr const char* kPriceIndexKey = "add_moves_price_index";
    static constexpr int addMovePrice = 180;
    static constexpr int addMoveIncreasePrcie = 60;
    static constexpr int kPaidCards = 5;
    static constexpr int kVideoCards = 3;
    static constexpr int kVideosPerDay = 15;
    static constexpr int kVideosPerLevel = 3;
    static constexpr float kCountDownSeconds = 3;
    static constexpr float kFailedPanelDelay = 1.9f;
    static constexpr int kFreeSpinText = 115;
    static constexpr int kOnlyText = 376;
    static constexpr int kCardsToClearText = 377;

    // Set by the board before it opens the panel at a dead end.
    static inline DoubleCheckType doubleCheckType = DoubleCheckType::LoseALife;
    // Table cards left, set with LeftFewCards.
    static inline int leftCards = 0;
    // Card videos used in the running level; the board's set-up starts it over.
    static inline int levelVideoAddCardsTimes = 0;

    // Paid continues bought in the running level.
    static int PriceIndex();
    static void SetPriceIndex(int index);
    // The price of the next paid continue: 180, 240, 300, ...
    static int Price() { return addMovePrice + addMoveIncreasePrcie * PriceIndex(); }
    // Videos for cards watched today (device date).
    static int TodayVideoTimes();
    // Whether the video offer holds now.
    static bool IsVideoOffered();
    // The confirming line when few cards are left: the count in red between two texts.
    static std::string ClearText(int cards);
    // The wheel's free-spin line: empty when a spin is due.
    static std::string FreeSpinText(int seconds);

    engine::Ref<engine::GameObject> objCountDown;
    engine::Ref<engine::Image> imageFill;
    // The countdown's digits, shown one a second.
    engine::Ref<engine::Text> textCountDown;
    std::vector<std::string> countDownDigits{"3", "2", "1"};
    int index = 0;
    engine::Ref<engine::Text> textAddMovePrice;
    engine::Ref<engine::GameObject> objAddByVideo;
    engine::Ref<engine::GameObject> objEndGame;
    engine::Ref<engine::GameObject> objEndGameSmall;
    engine::Ref<engine::GameObject> objDoubleCheck;
    engine::Ref<engine::GameObject> textLoseALife;
    engine::Ref<engine::GameObject> textClose;
    engine::Ref<engine::Text> textClear;
    engine::Ref<engine::Button> buttonWinMoves;
    engine::Ref<engine::Text> textNextFreeSpin;

    UIAddMoves();

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;

    void OnButtonAddMovesTaped();
    void OnButtonWatchTaped();
    void OnButtonWinCardsTaped();
    void OnButtonEndGameTaped();
    // The reward of the card video.
    void Add3CardsAndClose();

    // Deals more cards onto the running level's stock.
    static void AddCardsToStock(int count);

    // The countdown has run out: the give-up button shows.
    bool CanGiveUp() const;

private:
    void ChangeCountDownImage();
    void OnCountDownEnd();
    void CloseWithGoodAnimation();
    static void DelayJump();

    engine::Action<>::Token wheelToken = 0;
};
