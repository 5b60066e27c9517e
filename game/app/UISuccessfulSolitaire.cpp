/*
 * Resets the pop-up's arguments and restarts its particles at each opening.
 */
#include "game/app/UISuccessfulSolitaire.h"

#include "engine/core/GameObject.h"
#include "game/app/SingletonRegistry.h"

namespace {
const bool kRegistered = (SingletonRegistry::Add([] { UISuccessfulSolitaire::Reset(); }), true);
}

void UISuccessfulSolitaire::Reset() {
    title.clear();
    content.clear();
    type = UISuccessfulSolitaireType::Gems;
}

void UISuccessfulSolitaire::OnEnter() {
    RewardPopUp::OnEnter();
    // Switched off and on, its particles start again.
    if (engine::GameObject* particle = objEnterParticle.Get()) {
        // On a panel opened again the particle object may still be active, and SetActive(true)
        // alone would then change nothing.
        particle->SetActive(false);
        particle->SetActive(true);
    }
}
