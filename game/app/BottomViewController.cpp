/*
 * Opens and closes a play view around its animation. OnEnter activates the object and fires the
 * open trigger, while OnButtonCloseTaped only fires the close trigger; the panel manager is told
 * and the object deactivated in OnCloseAnimationFinshied.
 */
#include "game/app/BottomViewController.h"

#include "engine/core/GameObject.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"

void BottomViewController::Awake() {
    MonoSingleton<BottomViewController>::Awake();
    Init();
}

void BottomViewController::Init() {
    m_animator = engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(true));
}

void BottomViewController::OnEnter() {
    UISound::Play("dailog_enter");
    gameObject()->SetActive(true);
    // A view without an animator is still shown, just without the clip.
    if (engine::Animator* a = animator()) a->SetTrigger("open");
    gameObject()->SetAsLastSibling();
    isActive = true;
}

void BottomViewController::OnResume() { gameObject()->SetAsLastSibling(); }

// The object stays active here and is only moved behind its siblings; InactivePanel is what
// deactivates it.
void BottomViewController::OnExit() {
    UISound::Play("dailog_exit");
    isActive = false;
    gameObject()->SetAsFirstSibling();
}

void BottomViewController::OnButtonCloseTaped() {
    UISound::Play("button_taped");
    if (engine::Animator* a = animator()) a->SetTrigger("close");
}

void BottomViewController::OnCloseAnimationFinshied() {
    UIManager::Instance().ClosePanel();
    InactivePanel();
}

void BottomViewController::InactivePanel() {
    gameObject()->SetAsFirstSibling();
    gameObject()->SetActive(false);
}

void BottomViewController::OpenFlaggedPanel(UIPanelType type) {
    UIManager& ui = UIManager::Instance();
    ui.OpenPanel(type);
    if (UIBasePanel* panel = ui.GetPanel(type)) panel->shouldCheckPopUp = true;
}
