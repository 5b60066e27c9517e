#include "game/shop/VideoGiftItem.h"

#include "engine/io/Prefs.h"
#include "game/app/DeviceDayKey.h"

int VideoGiftItem::VideoWatchTimesToday() {
    videoWatchTimesToday = engine::Prefs::Get().GetInt(DeviceDayKey::Today(kWatchTimesKeyPrefix));
    return videoWatchTimesToday;
}

void VideoGiftItem::SetVideoWatchTimesToday(int times) {
    videoWatchTimesToday = times;
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kWatchTimesKeyPrefix), times);
}
