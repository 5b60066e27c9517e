/*
 * Shows its object, plays a fixed list of sounds with a pause after each, then hides the object
 * again.
 */
#include "game/cardgame/board/FireworksCtrl.h"

#include "engine/core/GameObject.h"
#include "game/app/AudioManager.h"

namespace {

// Each sound of the show, and how long the show waits after it.
struct Burst {
    const char* clip;
    float then;
};
constexpr Burst kBursts[] = {
    {"firework_up", 0.1f},       {"firework_up", 0.5f},        {"firework_explode2", 1.0f},
    {"firework_explode2", 0.5f}, {"firework_explode1", 0.85f},
};

} // namespace

void FireworksCtrl::Awake() {
    if (!shown) gameObject()->SetActive(false);
}

void FireworksCtrl::ShowFireworks() {
    // Set before SetActive, because Awake reads it and would switch the object off again.
    shown = true;
    gameObject()->SetActive(true);
    StartCoroutine(Disable());
}

engine::Coroutine FireworksCtrl::Disable() {
    // The waits add up to 0.1 + 0.5 + 1.0 + 0.5 + 0.85 = 2.95 s before hiding.
    for (const Burst& b : kBursts) {
        if (auto* audio = AudioManager::Instance()) audio->PlayEffect(b.clip);
        co_await engine::WaitForSeconds(b.then);
    }
    gameObject()->SetActive(false);
}
