#include "game/app/UISetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/shop/AdManager.h"

namespace {
const bool kRegistered = (SingletonRegistry::Add([] { UISetting::currentType = BottomViewType::ViewIdleLumvo; }), true);
}

void UISetting::RefreshContent() {
    SettingsPanel::RefreshContent();
    FillBanner();
}

// Every fill moves the banner on by one advert.
void UISetting::FillBanner() {
    engine::GameObject* banner = leftAd.Get();
    const AdManager* ads = AdManager::Instance();
    const int loaded = ads ? static_cast<int>(ads->leftAdSprite.size()) : 0;
    if (!ads || !ads->isLeftLoaded || loaded == 0) {
        if (banner) banner->SetActive(false);
        m_shownAd = -1;
        return;
    }
    if (banner) banner->SetActive(true);
    m_shownAd = adIndex % loaded;
    if (engine::Image* image = leftAdImage.Get())
        image->SetSprite(ads->leftAdSprite[static_cast<size_t>(m_shownAd)]);
    ++adIndex;
}

void UISetting::OnButtonRemoveAdsTadped() {
    UISound::ButtonTaped();
    SystemPorting::BuyItem(InAppPurchaseItem::remove_ads);
}

void UISetting::OnButtonPlayGameTadped() {
    UISound::ButtonTaped();
    const AdManager* ads = AdManager::Instance();
    if (!ads || m_shownAd < 0 || m_shownAd >= static_cast<int>(ads->leftAdUrl.size())) {
        engine::Log::Info("The banner shows no advert with a store link");
        return;
    }
    engine::Platform::OpenUrl(ads->leftAdUrl[static_cast<size_t>(m_shownAd)]);
}
