/*
 * Fills the tiles for other games and follows which of them were tapped. RefreshContent sets the
 * pictures and marks, then the badge, then stops old animations and starts one new pulse. That
 * order matters, because the pulse picks its button from the marks just set. A tap opens the store
 * page, records the slot and runs the same refresh again, which moves the pulse on.
 */
#include "game/shop/UIMoreGames.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/shop/AdManager.h"

namespace {

// The pulse squeezes the button a little: wider and lower, then back.
constexpr engine::Vec3 kBigPulse{1.05f, 0.95f, 0};
// Relative to the small buttons' rest scale of 0.7, this is 0.05 wider and 0.05 lower, the same
// step the big pulse takes from 1.0.
constexpr engine::Vec3 kSmallPulse{0.75f, 0.65f, 0};

float RestScale(size_t slot) { return slot == 0 ? UIMoreGames::kBigRestScale : UIMoreGames::kSmallRestScale; }

} // namespace

void UIMoreGames::OnEnter() {
    UIBasePanel::OnEnter();
    // Reset first, so the badge reads 0 and stays hidden while the games have not loaded.
    AdManager::moreGameCount = 0;
    if (AdManager::isMoreGamesLoaded) AdManager::UpdateMoreCount();
    RefreshContent();
}

void UIMoreGames::RefreshContent() {
    FillSlots();
    FillBadge();
    RestButtons();
    PulseFirstUntapped();
}

void UIMoreGames::FillSlots() {
    for (size_t i = 0; i < mark.size(); ++i) ViewShow::Set(mark[i], !AdManager::IsMoreTaped(static_cast<int>(i)));
    for (size_t i = 0; i < iconImage.size(); ++i) {
        engine::Image* image = iconImage[i].Get();
        if (!image) continue;
        const std::string sprite = AdManager::GetMoreMarketSprite(static_cast<int>(i));
        // A slot without a game shows an empty frame rather than a placeholder picture.
        image->gameObject()->SetActive(!sprite.empty());
        if (!sprite.empty()) image->SetSprite(sprite);
    }
}

void UIMoreGames::FillBadge() {
    engine::Text* text = count.Get();
    if (!text) return;
    text->SetText(std::to_string(AdManager::moreGameCount));
    if (engine::GameObject* badge = text->gameObject()->parent()) badge->SetActive(AdManager::moreGameCount > 0);
}

void UIMoreGames::RestButtons() {
    // Bounded by both vectors, because a template may fill fewer slots than expected; null entries
    // are skipped too.
    for (size_t i = 0; i < mark.size() && i < downloadButton.size(); ++i) {
        engine::GameObject* button = downloadButton[i].Get();
        if (!button) continue;
        // The pulse loops without end, so it has to be killed before the scale is set, or it would
        // go on overwriting the rest scale.
        engine::Tweens::Kill(button->ref());
        button->transform().SetLocalScale(RestScale(i));
    }
}

void UIMoreGames::PulseFirstUntapped() {
    for (size_t i = 0; i < mark.size() && i < downloadButton.size(); ++i) {
        const engine::GameObject* shown = mark[i].Get();
        engine::GameObject* button = downloadButton[i].Get();
        // An active mark means untapped. A slot without a mark or a button is passed over, and the
        // next one gets its chance.
        if (!shown || !shown->activeSelf() || !button) continue;
        // Yoyo with -1 loops forever: half a second out and half a second back, until RestButtons
        // kills it.
        engine::Tweens::DOScale(button->transform(), i == 0 ? kBigPulse : kSmallPulse, kPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
        // Stops at the first match, so at most one button pulses.
        return;
    }
}

void UIMoreGames::OnButtonMoreGamesTaped(int index) {
    UISound::ButtonTaped();
    const std::string url = AdManager::GetMoreMarketUrl(index);
    // An empty address leaves the slot unmarked and the panel unchanged.
    if (url.empty()) {
        engine::Log::Info("More games: slot " + std::to_string(index) + " holds no game");
        return;
    }
    engine::Platform::OpenUrl(url);
    // Recorded before the refresh, which reads the tapped state to hide the mark and choose the
    // next pulse.
    AdManager::SetMoreTaped(index);
    SystemPorting::onOpenMore.Invoke();
    RefreshContent();
}
