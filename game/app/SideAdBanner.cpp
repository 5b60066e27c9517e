/*
 * Shows one side advert on a banner and opens its link on a tap. Fill returns the index it settled
 * on, and the caller hands that back to Open.
 */
#include "game/app/SideAdBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/shop/AdManager.h"

namespace {
// The loaded side adverts: images and links pair by pair, none while the list is not loaded.
int Loaded(const AdManager* ads) {
    if (!ads || !ads->isLeftLoaded) return 0;
    return static_cast<int>(std::min(ads->leftAdSprite.size(), ads->leftAdUrl.size()));
}
} // namespace

int SideAdBanner::Fill(const engine::Ref<engine::GameObject>& banner, const engine::Ref<engine::Image>& image,
                       int index) {
    const AdManager* ads = AdManager::Instance();
    const int loaded = Loaded(ads);
    if (engine::GameObject* b = banner.Get()) b->SetActive(loaded > 0);
    if (loaded == 0) return -1;
    // Wraps negative indexes too: with 3 loaded, -1 becomes 2 and 4 becomes 1. The return above
    // keeps loaded from being 0 here.
    const int shown = (index % loaded + loaded) % loaded;
    if (engine::Image* i = image.Get()) i->SetSprite(ads->leftAdSprite[static_cast<size_t>(shown)]);
    return shown;
}

bool SideAdBanner::Open(int shown) {
    const AdManager* ads = AdManager::Instance();
    // The count is taken afresh, as the list may have changed since Fill; its -1 also ends here.
    if (shown < 0 || shown >= Loaded(ads)) {
        engine::Log::Info("The banner shows no advert with a store link");
        return false;
    }
    engine::Platform::OpenUrl(ads->leftAdUrl[static_cast<size_t>(shown)]);
    return true;
}
