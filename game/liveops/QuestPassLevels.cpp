/*
 * Draws one win counter and hands out its chest. passLevels both selects the counter in
 * QuestPassLevelsModel and serves as its goal. Enabling the row draws it, animates the latest step
 * of the bar and starts a refresh each second, which disabling cancels. A Collect tap empties the
 * counter in the model before the chest panel opens, and the row is then redrawn from the stored
 * count.
 */
#include "game/liveops/QuestPassLevels.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/app/UIManager.h"
#include "game/app/Utility.h"
#include "game/liveops/QuestPassLevelsModel.h"
#include "game/liveops/UIChestOpenSolitaire.h"
#include "game/liveops/UsableButton.h"

namespace {

void SetAnimating(const engine::Ref<engine::Animator>& animator, bool on) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

// A chest whose panel this build cannot show stays full rather than emptied for nothing.
bool CanShow(UIPanelType kind) {
    return engine::Resources::Has(std::string(UIManager::kTemplateFolder) + std::string(UIPanelTypeName(kind)));
}

void Collect(int goal, UIPanelType chest) {
    if (!CanShow(chest)) {
        engine::Log::Warning(std::string("QuestPassLevels: no ") + std::string(UIPanelTypeName(chest)) +
                             " panel; the chest stays full");
        return;
    }
    // The counter, not the button, decides: a second tap before the redraw opens nothing.
    if (!QuestPassLevelsModel::Instance().Collect(goal)) return;
    UIManager::Instance().OpenPanel(chest);
}

} // namespace

// The repeating call in OnEnable finds the method by this name, so it is registered first.
void QuestPassLevels::Awake() { RegisterMethod(kRefresh, [this] { RefreshContent(); }); }

void QuestPassLevels::OnEnable() {
    RefreshContent();
    const int c = QuestPassLevelsModel::Instance().Counter(Goal());
    engine::Image* fill = imageFill.Get();
    // Replays the last win: at 2 of 3 the bar jumps back to 1/3 and grows to 2/3. An empty counter
    // is skipped, as it would start below 0. The tween takes half a second, so it is over before
    // the first repeated refresh sets the fill directly.
    if (c > 0 && fill) {
        fill->SetFillAmount(static_cast<float>(c - 1) / passLevels);
        engine::UITweens::DOFillAmount(*fill, static_cast<float>(c) / passLevels, kFillSeconds);
    }
    CancelInvoke(kRefresh);
    InvokeRepeating(kRefresh, 1, 1);
}

void QuestPassLevels::OnDisable() { CancelInvoke(kRefresh); }

void QuestPassLevels::RefreshContent() {
    QuestPassLevelsModel& model = QuestPassLevelsModel::Instance();
    const int c = model.Counter(Goal());
    // The figure stops at the goal: 5 wins towards 3 read "3/3".
    if (engine::Text* t = textProgrees.Get()) t->SetText(std::to_string(std::min(Goal(), c)) + "/" + std::to_string(Goal()));
    if (engine::Image* fill = imageFill.Get()) fill->SetFillAmount(static_cast<float>(c) / passLevels);
    if (engine::GameObject* o = objCollect.Get()) o->SetActive(true);
    const bool full = c >= Goal();
    UsableButton::Set(buttonCollect, full);
    SetAnimating(animatorCollect, full);
    if (isForIconDisplayUse) SetAnimating(animator, full);
    if (engine::SkeletonAnimation* chest = chestSg.Get()) chest->SetTimeScale(full ? 1.0f : 0.5f);
    if (full) {
        if (engine::GameObject* o = objTextCollect.Get()) o->SetActive(true);
        if (engine::GameObject* o = objCheck.Get()) o->SetActive(false);
    }
    // Comes after the button was set up above, so the icon variant hides it even when the counter
    // is full.
    if (isForIconDisplayUse)
        if (engine::Button* b = buttonCollect.Get()) b->gameObject()->SetActive(false);
    if (engine::Text* t = textLeftTime.Get())
        t->SetText(Utility::GetFullTimeSting(static_cast<float>(model.GetDailyLeftTime())));
}

void QuestPassLevels::OnButtonCollect3LevelsTaped() {
    Collect(QuestPassLevelsModel::kThreeGoal, UIPanelType::UIGemsTreasueBox);
    RefreshContent();
}

void QuestPassLevels::OnButtonCollectTaped() {
    // Set ahead of Collect, because that call may open the panel.
    UIChestOpenSolitaire::chestType = 0; // a level chest
    Collect(QuestPassLevelsModel::kTenGoal, UIPanelType::UIChestOpenSolitaire);
    RefreshContent();
}
