/*
 * Drives the menu's buttons and the entrances of its characters. Awake registers one method for
 * each entrance under the name the view's animation calls, and all of them end in Appear. Appear
 * starts the skeleton animation with the character scaled to nothing, and the Reveal coroutine
 * brings it to full size shortly after.
 */
#include "game/app/ViewMenuController.h"

#include "engine/core/GameObject.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISettingSolitaire.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"

using engine::SkeletonAnimation;

void ViewMenuController::Awake() {
    BottomViewController::Awake();
    // The view's animation events name the entrances.
    RegisterMethod("OnLumvoAppear", [this] { OnLumvoAppear(); });
    RegisterMethod("OnMonkeyAppear", [this] { OnMonkeyAppear(); });
    RegisterMethod("OnRabbitAppear", [this] { OnRabbitAppear(); });
    RegisterMethod("OnFruitAppear", [this] { OnFruitAppear(); });
    RegisterMethod("OnFlowerAppear", [this] { OnFlowerAppear(); });
    RegisterMethod("OnTopAppear", [this] { OnTopAppear(); });
}

void ViewMenuController::Start() { SystemPorting::SendProgress(0); }

void ViewMenuController::OnButtonSettingTadped() {
    UISound::ButtonTaped();
    UISettingSolitaire::OpenFromMap();
}

void ViewMenuController::OnButtonPlayTadped() {
    UISound::ButtonTaped();
    // The menu lies over the play views rather than being one of them: it steps aside.
    InactivePanel();
    BottomViewsManager* views = BottomViewsManager::Instance();
    if (!views) return;
    LevelDataManager& levels = LevelDataManager::Instance();
    // With one open level Play skips the map and starts level 1 directly; from two on it leads to
    // the map. The level is set before the view changes, so the match view finds it.
    if (levels.OpenLevelsCount() == 1) {
        levels.SetCurrentLevel(1);
        views->ChangeView(BottomViewType::ViewSolitaireMatch);
    } else {
        views->ChangeView(views->MapView());
    }
}

void ViewMenuController::Appear(const engine::Ref<SkeletonAnimation>& character, float speed) {
    SkeletonAnimation* skeleton = character.Get();
    if (!skeleton) return;
    skeleton->SetTimeScale(speed);
    // Not looped, and on track 0 like "continued", which therefore takes its place.
    skeleton->SetAnimation(0, "appear", false);
    // Stays subscribed: every later completion on this character loops "continued" again.
    skeleton->completed.Add(skeleton, [character](engine::TrackEntry&) {
        // The reference is resolved again at each completion, as the character may be gone by
        // then.
        if (SkeletonAnimation* s = character.Get()) {
            // The entrance speed, 0.75 for one of the characters, must not carry over into the
            // loop.
            s->SetTimeScale(1);
            s->SetAnimation(0, "continued", true);
        }
    });
    // Hides the character by scale, leaving its object active while the animation starts.
    skeleton->transform().SetLocalScale(0.0f);
    StartCoroutine(Reveal(character));
}

// Takes the reference by value: the coroutine outlives the call, so a reference parameter could
// dangle after the wait.
engine::Coroutine ViewMenuController::Reveal(engine::Ref<SkeletonAnimation> character) {
    co_await engine::WaitForSeconds(kRevealDelay);
    if (SkeletonAnimation* s = character.Get()) s->transform().SetLocalScale(1.0f);
}
