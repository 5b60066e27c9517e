#pragma once
#include <string>

#include "engine/core/Action.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/VideoResquet.h"

// The game's calls into the phone app: integer codes to "saveParam" and analytics event names
// to "sendStatistics". The host answers videos and purchases later through SystemNotify.
class SystemPorting {
public:
    static constexpr int ANDROID_MSG_SHARE = 1;
    static constexpr int ANDROID_MSG_SHOW_DIALOG = 2;
    static constexpr int ANDROID_MSG_SHOW_AD = 3;
    static constexpr int ANDROID_MSG_SHOW_MORE = 7;
    static constexpr int ANDROID_MSG_SHOW_VIDEO_AD = 8;
    static constexpr int ANDROID_MSG_SHOW_TAP_AD = 9;
    static constexpr int ANDROID_MSG_SHOW_OFFERWALL = 10;
    static constexpr int ANDROID_MSG_GOTO_RATE = 30;
    static constexpr int ANDROID_MSG_BUY_ITEM1 = 51;
    // Bases of the level reports: base + level number.
    static constexpr int kEnterLevelBase = 20000;
    static constexpr int kWinLevelBase = 30000;
    static constexpr int kFailedLevelBase = 40000;
    // Below this many open levels no interstitial is shown.
    static constexpr int kBigAdMinOpenLevels = 4;

    // Raised whenever the player was sent to another game's store page or the host's own
    // more-games page.
    static inline engine::Action<> onOpenMore;

    static void SendMesseageToAndroid(int msg);
    // Also written to the debug log.
    static void SendStatisticsToAndroid(const std::string& msg);

    // Records the kind as the one outstanding request, then asks the host for a video.
    static void OpenVideoAd(VideoResquet requestId);
    // Records the request as pending (durably) before asking the host; the host's report is
    // honoured only against it. An item the catalogue does not sell is not asked for.
    static void BuyItem(InAppPurchaseItem item);

    static void EnterLevel(int stage);
    static void WinLevel(int stage);
    static void FailedLevel(int stage);
    static void OpenBigAd();
    static void JackpotDrop(int index);

    // Sends "progress" + step once per installation, whichever sender comes first.
    static void SendProgress(int progress);
    // Takes a step named by text and sends nothing: only numbered steps are reported.
    static void SendProgress(const std::string& progress);

private:
    static std::string ProgressKey(int progress);
};
