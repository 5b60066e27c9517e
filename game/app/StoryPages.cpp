/*
 * Keeps one page active at a time and swaps the next button for the last one on the final page;
 * both may call the same handler.
 */
#include "game/app/StoryPages.h"

#include "game/app/GameScenes.h"
#include "game/app/SceneChange.h"
#include "game/app/UISound.h"

void StoryPages::Start() { Show(0); }

void StoryPages::OnButtonNextTaped() {
    UISound::ButtonTaped();
    if (m_page + 1 < static_cast<int>(pages.size())) {
        Show(m_page + 1);
        return;
    }
    // Reached from the last page; without a curtain the tap changes nothing.
    if (SceneChange* curtain = SceneChange::Instance()) curtain->ChangeScene1(GameScenes::kLoading);
}

void StoryPages::Show(int page) {
    m_page = page;
    for (size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == page);
    const bool last = page + 1 == static_cast<int>(pages.size());
    if (engine::GameObject* b = nextButton.Get()) b->SetActive(!last);
    if (engine::GameObject* b = lastButton.Get()) b->SetActive(last);
}
