/*
 * Fetches the advert list in two coroutine stages, first the icon and link addresses, then the
 * icons themselves, and sorts the loaded pairs by tap count before showing one. After that Update
 * moves showIndex on once a minute and Show redraws from it. listAppIconSprite and adLoadedURL are
 * parallel, so entry i of one belongs to entry i of the other and both have to be reordered
 * together. hasRequest keeps a second load from starting, and m_loading tells OnDisable whether a
 * load was cut short.
 */
#include "game/shop/IconAd.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdListLoad.h"
#include "game/shop/AdTapCounts.h"

using Kind = AdTapCounts::Kind;

bool IconAd::Unlocked() { return LevelDataManager::Instance().OpenLevelsCount() >= kMinOpenLevels; }

void IconAd::Awake() { ViewShow::Set(objContent, false); }

void IconAd::OnEnable() {
    // A widget enabled with too few open levels leaves hasRequest false, so a later enabling can
    // still start the load.
    if (!Unlocked() || hasRequest) return;
    hasRequest = true;
    StartCoroutine(LoadIconAdStrings());
}

// Hiding the widget ends its load with it: the next showing asks again instead of keeping a
// half list for good.
void IconAd::OnDisable() {
    // A finished load keeps hasRequest set, so hiding and showing the widget afterwards does not
    // fetch the list again.
    if (m_loading) hasRequest = false;
    m_loading = false;
}

void IconAd::Update() {
    timer += engine::Time::deltaTime();
    if (timer <= kChangeSeconds) return;
    timer = 0;
    ChangeShowIndex();
    Show();
}

engine::Coroutine IconAd::LoadIconAdStrings() {
    m_loading = true;
    listAppIconUrls.clear();
    listAppUrls.clear();
    co_await AdListLoad::FetchIconReply(listAppIconUrls, listAppUrls);
    co_await LoadIconAdSprite();
}

engine::Coroutine IconAd::LoadIconAdSprite() {
    m_loading = true;
    listAppIconSprite.clear();
    adLoadedURL.clear();
    co_await AdListLoad::LoadIconItems(listAppIconUrls, listAppUrls, listAppIconSprite, adLoadedURL);
    m_loading = false;
    Sort();
    Show();
}

void IconAd::ChangeShowIndex() {
    ++showIndex;
    // Wraps to the first icon; with an empty list the index goes from 0 to 1 and straight back to
    // 0.
    if (showIndex >= static_cast<int>(listAppIconSprite.size())) showIndex = 0;
}

void IconAd::Show() {
    // Only indexes present in both lists can be shown, hence the shorter length.
    const size_t loaded = std::min(listAppIconSprite.size(), adLoadedURL.size());
    if (!Unlocked() || loaded == 0) return;
    if (showIndex < 0 || static_cast<size_t>(showIndex) >= loaded) showIndex = 0;
    ViewShow::Set(objContent, true);
    const size_t i = static_cast<size_t>(showIndex);
    ViewShow::Set(objTips, GetClickADCount(adLoadedURL[i]) == 0);
    if (engine::Image* image = adImage.Get()) image->SetSprite(listAppIconSprite[i]);
    BindTap();
}

// One listener only, reading the icon on show when the tap comes.
void IconAd::BindTap() {
    engine::Image* image = adImage.Get();
    engine::Button* button = image ? image->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Show binds again at each icon change; without the clearing, the listeners would pile up and
    // one tap would open the page several times.
    button->onClick.Clear();
    button->onClick.Add(this, [this] {
        if (showIndex >= 0 && static_cast<size_t>(showIndex) < adLoadedURL.size())
            OnButtonAdTaped(adLoadedURL[static_cast<size_t>(showIndex)]);
    });
}

int IconAd::GetClickADCount(const std::string& url) { return AdTapCounts::Get(url, Kind::Icon); }

void IconAd::OnButtonAdTaped(const std::string& url) {
    engine::Platform::OpenUrl(url);
    // The tap is counted before Show runs, so Show finds a count above 0 and keeps the marker
    // hidden. The list is not sorted again here.
    AdTapCounts::Add(url, 1, Kind::Icon);
    ViewShow::Set(objTips, false);
    Show();
}

// Selection sort that moves the least-tapped pair to the end of the member lists until none is
// left. With tap counts 2, 0, 1, 0 it takes entries 1, 3, 2 and 0 in turn.
void IconAd::Sort() {
    std::vector<std::string> sprites = std::exchange(listAppIconSprite, {});
    std::vector<std::string> links = std::exchange(adLoadedURL, {});
    // Cuts both lists to the shorter length, since the loop uses one index for both.
    links.resize(std::min(links.size(), sprites.size()));
    sprites.resize(links.size());
    while (!links.empty()) {
        size_t least = 0;
        // The strict comparison keeps the earliest of equal counts.
        for (size_t i = 1; i < links.size(); ++i)
            if (GetClickADCount(links[i]) < GetClickADCount(links[least])) least = i;
        listAppIconSprite.push_back(std::move(sprites[least]));
        adLoadedURL.push_back(std::move(links[least]));
        sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(least));
        links.erase(links.begin() + static_cast<std::ptrdiff_t>(least));
    }
}
