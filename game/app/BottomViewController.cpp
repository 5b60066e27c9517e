#include "game/app/BottomViewController.h"

#include "engine/core/GameObject.h"
#include "game/app/AudioManager.h"
#include "game/app/UIManager.h"

void BottomViewController::Awake() {
    MonoSingleton<BottomViewController>::Awake();
    Init();
}

void BottomViewController::Init() {
    m_animator = engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(true));
}

void BottomViewController::OnEnter() {
    PlaySound("dailog_enter");
    gameObject()->SetActive(true);
    if (engine::Animator* a = animator()) a->SetTrigger("open");
    gameObject()->SetAsLastSibling();
    isActive = true;
}

void BottomViewController::OnResume() { gameObject()->SetAsLastSibling(); }

void BottomViewController::OnExit() {
    PlaySound("dailog_exit");
    isActive = false;
    gameObject()->SetAsFirstSibling();
}

void BottomViewController::OnButtonCloseTaped() {
    PlaySound("button_taped");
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

void BottomViewController::PlaySound(const std::string& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}
