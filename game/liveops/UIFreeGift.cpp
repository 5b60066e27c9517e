#include "game/liveops/UIFreeGift.h"

#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UITips.h"
#include "game/shop/VideoGiftItem.h"

void UIFreeGift::OnButtonVideoTaped() {
    // Taken off the stack first: a tap while it goes would ask for a second video.
    if (!isActive) return;
    OnCloseAnimationFinshied();
    if (VideoGiftItem::VideoWatchTimesToday() < VideoGiftItem::kVideosPerDay) SystemPorting::OpenVideoAd(VideoResquet::free_gems);
    else ShowMaxTimesTip();
}

void UIFreeGift::ShowMaxTimesTip() {
    UITips::contentString = MultiLanguageSolitaire::GetLanguageStringById(kMaxTimesText);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}
