#pragma once
#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BottomViewController.h"

// The menu view: Play, settings, and six characters that make their entrance when the view's
// own animation calls for them.
class ViewMenuController : public BottomViewController {
public:
    static constexpr float kMascotAppearSpeed = 0.75f;
    // Long enough for the first pose of "appear" to be set before the character shows.
    static constexpr float kRevealDelay = 0.05f;

    engine::Ref<engine::SkeletonAnimation> sgLumvo;
    engine::Ref<engine::SkeletonAnimation> sgMonkey;
    engine::Ref<engine::SkeletonAnimation> sgRabbit;
    engine::Ref<engine::SkeletonAnimation> sgFruit;
    engine::Ref<engine::SkeletonAnimation> sgFlower;
    engine::Ref<engine::SkeletonAnimation> sgTop;

    void OnButtonSettingTadped();
    void OnButtonPlayTadped();

    void OnLumvoAppear() { Appear(sgLumvo, kMascotAppearSpeed); }
    void OnMonkeyAppear() { Appear(sgMonkey); }
    void OnRabbitAppear() { Appear(sgRabbit); }
    void OnFruitAppear() { Appear(sgFruit); }
    void OnFlowerAppear() { Appear(sgFlower); }
    void OnTopAppear() { Appear(sgTop); }

protected:
    void Awake() override;
    void Start() override;

private:
    void Appear(const engine::Ref<engine::SkeletonAnimation>& character, float speed = 1);
    engine::Coroutine Reveal(engine::Ref<engine::SkeletonAnimation> character);
};
