#include "game/app/UIBasePanel.h"

#include "engine/core/GameObject.h"
#include "game/app/UIManager.h"

void UIBasePanel::OnEnter() {
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    isActive = true;
}

void UIBasePanel::OnExit() {
    isActive = false;
    gameObject()->SetAsFirstSibling();
}

// Pops the top of the stack, whichever panel it is, then hides this one.
void UIBasePanel::OnCloseAnimationFinshied() {
    UIManager::Instance().ClosePanel();
    InactivePanel();
}

void UIBasePanel::InactivePanel() {
    gameObject()->SetAsFirstSibling();
    gameObject()->SetActive(false);
}
