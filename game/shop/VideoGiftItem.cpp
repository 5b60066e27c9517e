/*
 * Shows the free gift once enough levels are open and decides what a tap on its watch button does.
 * The daily video count and the lifetime tap count live in Prefs, so both outlast the component.
 */
#include "game/shop/VideoGiftItem.h"

#include "engine/io/Prefs.h"
#include "game/app/DeviceDayKey.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/UIFreeGift.h"

// The day is part of the key, so a new day reads its own entry and nothing has to be reset.
int VideoGiftItem::VideoWatchTimesToday() {
    videoWatchTimesToday = engine::Prefs::Get().GetInt(DeviceDayKey::Today(kWatchTimesKeyPrefix));
    return videoWatchTimesToday;
}

void VideoGiftItem::SetVideoWatchTimesToday(int times) {
    videoWatchTimesToday = times;
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kWatchTimesKeyPrefix), times);
}

// The callback captures this component, so OnDestroy must remove it by the token kept here.
void VideoGiftItem::Awake() { videoToken = SystemNotify::actionVideoReady.Add(this, [this] { RefreshContent(); }); }

void VideoGiftItem::OnEnable() { RefreshContent(); }

void VideoGiftItem::OnDestroy() { SystemNotify::actionVideoReady.Remove(videoToken); }

void VideoGiftItem::RefreshContent() {
    ViewShow::Set(objContent, LevelDataManager::Instance().OpenLevelsCount() >= openLevel);
}

void VideoGiftItem::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIBonus);
}

void VideoGiftItem::OnButtonWatchTapd() {
    UISound::ButtonTaped();
    engine::IPrefs& prefs = engine::Prefs::Get();
    // Read before it is raised: the first three taps see 0, 1 and 2 and open the panel, the fourth
    // sees 3 and asks for the video. Taps over the daily limit count too.
    const int taps = prefs.GetInt(kShowTimesKey, 0);
    prefs.SetInt(kShowTimesKey, taps + 1);
    if (VideoWatchTimesToday() >= kVideosPerDay) UIFreeGift::ShowMaxTimesTip();
    else if (taps >= kExplainedTaps) SystemPorting::OpenVideoAd(VideoResquet::free_gems);
    else UIManager::Instance().OpenPanel(UIPanelType::UIFreeGift);
    RefreshContent();
}
