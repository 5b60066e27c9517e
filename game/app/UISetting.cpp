/*
 * Fills the rotating banner at each content refresh and handles the taps on it. A tap opens
 * m_shownAd, the advert on show, because adIndex has already moved on.
 */
#include "game/app/UISetting.h"

#include "game/app/SideAdBanner.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"

namespace {
const bool kRegistered = (SingletonRegistry::Add([] { UISetting::currentType = BottomViewType::ViewIdleLumvo; }), true);
}

void UISetting::RefreshContent() {
    SettingsPanel::RefreshContent();
    FillBanner();
}

// Every fill moves the banner on by one advert.
void UISetting::FillBanner() {
    m_shownAd = SideAdBanner::Fill(leftAd, leftAdImage, adIndex);
    // A fill that shows nothing (-1) leaves the index where it is.
    if (m_shownAd >= 0) ++adIndex;
}

void UISetting::OnButtonRemoveAdsTadped() {
    UISound::ButtonTaped();
    SystemPorting::BuyItem(InAppPurchaseItem::remove_ads);
}

void UISetting::OnButtonPlayGameTadped() {
    UISound::ButtonTaped();
    SideAdBanner::Open(m_shownAd);
}
