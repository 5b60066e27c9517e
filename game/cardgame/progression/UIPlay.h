#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"

class BoosterItem;

// The play panel, titled "Level" and the level number: the player picks pre-level boosters
// (or buys one) and starts the current level. After a Retry on the level-end panel it may
// offer a video for a free pre-level booster instead.
class UIPlay : public UIBasePanel {
public:
    static constexpr const char* kRetryVideoKeyPrefix = "play_free_booster_by_video";
    static constexpr int kLevelTextId = 59;
    static constexpr int kPlayProgressStep = 4;
    // The retry video is offered above this many open levels, and so many times a day.
    static constexpr int retryLavel = 12;
    static constexpr int kRetryVideosPerDay = 3;

    // Set by the level-end panel's Retry; cleared at every opening.
    static inline bool isRetry = false;

    engine::Ref<engine::Text> textTitle;
    std::vector<engine::Ref<BoosterItem>> boosterItems;
    engine::Ref<engine::GameObject> bottonPlay;
    engine::Ref<engine::GameObject> bottonRetry;

    void OnEnter() override;
    // Closes at once and switches to the level view, which deals the current level.
    void OnButtonPlayTaped();
    // Closes at once and asks the host for the retry video.
    void OnButtonRetryTaped();

    // Whether an opening now would offer the retry video.
    static bool ShouldOfferRetry();
    // Retry videos watched today (device date).
    static int GetTodayFreeBoosterVideoTimes();
    static void AddTodayFreeBoosterVideoTimes();
};
