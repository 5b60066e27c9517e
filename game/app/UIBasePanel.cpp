#include "game/app/UIBasePanel.h"

#include "engine/core/GameObject.h"

void UIBasePanel::OnEnter() {
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    isActive = true;
}

void UIBasePanel::OnExit() {
    isActive = false;
    gameObject()->SetAsFirstSibling();
}

void UIBasePanel::OnCloseAnimationFinshied() { InactivePanel(); }

void UIBasePanel::InactivePanel() {
    gameObject()->SetAsFirstSibling();
    gameObject()->SetActive(false);
}
