/*
 * Builds the curtain object and its four clips in code. Register hands Build to Resources under
 * kPath; Build makes the canvas root, the cover sprite and a SceneChange, and AddClips drives the
 * alpha of the shared CanvasGroup from the "status" integer.
 */
#include "game/app/CurtainTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/SceneChange.h"
#include "game/app/ViewWidgets.h"

using namespace engine;

namespace {

using Compare = AnimatorTransition::Compare;

void AddClips(GameObject* root, CanvasGroup* group) {
    auto* animator = root->AddComponent<Animator>();
    animator->AddInteger("status", 0);
    // Each clip fades linearly: from 1 to 0, the alpha at t = 0.25 is 0.75. The Ref is tested on
    // each call, so a clip does nothing once the group is gone.
    auto fade = [ref = Ref<CanvasGroup>(group)](float from, float to) {
        return [ref, from, to](float t) {
            if (CanvasGroup* g = ref.Get()) g->SetAlpha(from + (to - from) * t);
        };
    };
    animator->AddState(SceneChange::kCoverState, CurtainTemplate::kCoverSeconds)
        .OnApply(fade(0, 1))
        .AddEvent(CurtainTemplate::kCoverSeconds, "ClosePrevFinish");
    // LoadNext is raised at time 0, while the alpha is still 1, so the swap happens out of sight.
    animator->AddState("Uncover", CurtainTemplate::kUncoverSeconds)
        .OnApply(fade(1, 0))
        .AddEvent(0, "LoadNext")
        .AddEvent(CurtainTemplate::kUncoverSeconds, "OpenFinish");
    animator->AddState("Open", CurtainTemplate::kUncoverSeconds)
        .OnApply(fade(1, 0))
        .AddEvent(CurtainTemplate::kUncoverSeconds, "OpenFinish");
    animator->AddState("Covered", 1, true).OnApply(fade(1, 1));
    animator->AddAnyStateTransition("Open").WhenInt("status", 1);
    animator->AddTransition(SceneChange::kCoverState, "Covered").WhenInt("status", 3).AfterExitTime();
    // Opposite conditions keep the two exits from Cover apart: 3 holds the cover, 2 goes on to
    // Uncover.
    animator->AddTransition(SceneChange::kCoverState, "Uncover")
        .WhenInt("status", Compare::NotEquals, 3)
        .AfterExitTime();
}

GameObject* Build(GameObject* parent) {
    GameObject* root = ViewWidgets::CanvasRoot(CurtainTemplate::kPath, CurtainTemplate::kSortingLayer);
    if (parent) root->SetParent(parent);
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    // The cover takes every tap while it shows, so nothing is tapped mid-switch.
    UiBuilder::Sprite("curtain", root, {0, 0}, UICoordinates::Size(), "cover");
    AddClips(root, group);
    root->AddComponent<SceneChange>();
    return root;
}

} // namespace

void CurtainTemplate::Register() { Resources::Register(kPath, Build); }
