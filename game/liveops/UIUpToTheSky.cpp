/*
 * Fills the ladder's panel from UpToTheSkyModel when it opens and keeps its countdown fresh once a
 * second until it exits. OnEnter reads the step once and hands it to both the praise and the
 * climb, so the two agree. On closing, the next pop-up is looked for only if shouldCheckPopUp was
 * set.
 */
#include "game/liveops/UIUpToTheSky.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/Utility.h"
#include "game/app/ViewMapController.h"
#include "game/liveops/UpSkyItem.h"
#include "game/liveops/UpToTheSkyModel.h"

namespace {
constexpr float kRefreshSeconds = 1;

// A window whose start lies ahead of the clock shows no time left rather than a negative one.
std::string LeftTimeText() {
    const int left = UpToTheSkyModel::Instance().GetLeftTime();
    return Utility::GetWatchString(static_cast<float>(left > 0 ? left : 0));
}
} // namespace

UIUpToTheSky::UIUpToTheSky() {
    RegisterMethod("RefreshTime", [this] { RefreshTime(); });
}

bool UIUpToTheSky::TryToShow() {
    (void)UpToTheSkyModel::Instance().IsValid();
    return false;
}

void UIUpToTheSky::OnEnter() {
    UIBasePanel::OnEnter();
    const int step = UpToTheSkyModel::Instance().Index();
    ShowPraise(step);
    // The repeating call first fires after a second, so the countdown is filled here at once.
    RefreshTime();
    Climb(step);
    InvokeRepeating("RefreshTime", kRefreshSeconds, kRefreshSeconds);
}

void UIUpToTheSky::OnExit() {
    UIBasePanel::OnExit();
    CancelInvoke("RefreshTime");
}

void UIUpToTheSky::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    if (!shouldCheckPopUp) return;
    shouldCheckPopUp = false;
    ViewMapController::CheckPopUp();
}

void UIUpToTheSky::RefreshTime() {
    if (engine::Text* t = textLeftTime.Get()) t->SetText(LeftTimeText());
}

void UIUpToTheSky::ShowPraise(int step) {
    engine::Text* praise = textLevel.Get();
    if (!praise) return;
    const bool shown = step >= 1 && step <= kPraiseSteps;
    praise->gameObject()->SetActive(shown);
    if (shown) praise->SetText(MultiLanguageSolitaire::GetLanguageStringById(kPraiseTextBase + step));
}

// Step 3 colours items 0 to 2, then runs the slider from StepPosition(2) = 0.51 to StepPosition(3)
// = 0.73. Step 0 climbs from 0 to 0.07. At -1 every item turns grey and the slider stays put; past
// the last item the slider still moves, but no item lights up.
void UIUpToTheSky::Climb(int step) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i)
        if (UpSkyItem* item = items[static_cast<size_t>(i)].Get()) item->SetIsEnable(step - 1 >= i);
    engine::Slider* bar = slider.Get();
    if (!bar || step < 0) return;
    bar->SetValueWithoutNotify(step == 0 ? 0 : StepPosition(step - 1));
    engine::Ref<UpSkyItem> reached = step < n ? items[static_cast<size_t>(step)] : engine::Ref<UpSkyItem>();
    engine::UITweens::DOValue(*bar, StepPosition(step), kClimbSeconds).OnComplete([reached] {
        // SetIsEnable comes first because it resets the sprite and the lights that BoosterAni then
        // turns on.
        if (UpSkyItem* item = reached.Get()) {
            item->SetIsEnable(true);
            item->BoosterAni();
        }
    });
}
