/*
 * Swaps a button's sprite along with its tappable state. The first call stores the current sprite
 * in a ButtonLook it adds, so the button must still wear its own look then.
 */
#include "game/mall/management/ButtonLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ButtonLook::SetEnabled(engine::Button* button, bool on) {
    if (!button) return;
    button->SetInteractable(on);
    auto* image = button->GetComponent<engine::Image>();
    if (!image) return;
    auto* look = button->GetComponent<ButtonLook>();
    if (!look) {
        look = button->gameObject()->AddComponent<ButtonLook>();
        look->m_sprite = image->sprite();
    }
    const std::string& wanted = on ? look->m_sprite : std::string(kDisabledSprite);
    if (image->sprite() != wanted) image->SetSprite(wanted);
}
