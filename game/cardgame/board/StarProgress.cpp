/*
 * Turns the level's score into a bar fill, anchor positions and lit stars. Start and each score
 * change run RefreshContent, which reads the score and targets again, raises starCount and, if no
 * star show is running, lights what was reached. A show holds isAnimation for kStarShow seconds;
 * its end clears the flag and refreshes again, so a star passed meanwhile lights then. starCount
 * only grows until Reset.
 */
#include "game/cardgame/board/StarProgress.h"

#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/cardgame/board/LevelDataManager.h"

// With targets 100, 200 and 300, a score of 200 gives 1 star and 201 gives 2.
int StarProgress::StarsFor(int score, const std::array<int, kStars>& targets) {
    int stars = 0;
    for (int s = 0; s < kStars; ++s)
        if (score > targets[s]) stars = s + 1;
    return stars;
}

void StarProgress::Awake() {
    // The name must match the string LightReachedStars passes to Invoke.
    RegisterMethod("OnStarShowFinished", [this] { OnStarShowFinished(); });
    LevelDataManager::scoreChangeAction.Add(this, [this] { RefreshContent(); });
}

void StarProgress::Start() { RefreshContent(); }

std::array<int, StarProgress::kStars> StarProgress::Targets() const {
    auto& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    return {levels.GetLevelTargetScore(level, 0), levels.GetLevelTargetScore(level, 1),
            levels.GetLevelTargetScore(level, 2)};
}

void StarProgress::RefreshContent() {
    const int score = LevelDataManager::Instance().CurrentScore();
    if (auto* t = textScore.Get()) t->SetText(std::to_string(score));
    const auto targets = Targets();
    PlaceAnchors(targets);
    // Raised even during a show, so readers get the new count before its star lights; max keeps
    // earned stars when the score drops.
    starCount = std::max(starCount, StarsFor(score, targets));
    if (!isAnimation) LightReachedStars();
    Fill(score, targets[kStars - 1]);
}

void StarProgress::PlaceAnchors(const std::array<int, kStars>& targets) {
    const engine::GameObject* bar = rootTransform.Get();
    // The last target is the divisor below, so zero or less leaves the anchors alone.
    const float top = static_cast<float>(targets[kStars - 1]);
    if (!bar || top <= 0) return;
    // Maps 0..top onto -w/2..w/2: on a bar 400 wide, target 150 of 300 lands at 0, the middle.
    const float w = bar->transform().size().x;
    // The third star sits where the view puts it, at the bar's end.
    for (int s = 0; s < kStars - 1; ++s)
        if (auto* anchor = starsPos[s].Get())
            anchor->transform().SetLocalPosition({targets[s] / top * w - w / 2, 1.8f, 0});
}

void StarProgress::LightReachedStars() {
    bool lit = false;
    // A score that jumps past two targets lights both stars in this pass, with one wait after
    // them.
    for (int i = 0; i < starCount; ++i) {
        const auto* light = objStarLight[i].Get();
        if (light && light->activeSelf()) continue;
        LightStar(i);
        lit = true;
    }
    if (!lit) return;
    isAnimation = true;
    Invoke("OnStarShowFinished", kStarShow);
}

void StarProgress::LightStar(int i) {
    if (auto* a = starAni[i].Get()) {
        a->gameObject()->SetActive(true);
        a->SetTrigger("topStar");
    }
    if (auto* light = objStarLight[i].Get()) light->SetActive(true);
    if (gameObject()->activeInHierarchy()) {
        // The anchor is looked up again when the delay ends; if it is gone by then, no sparkle is
        // made.
        engine::Ref<engine::GameObject> at = starsPos[i];
        engine::Tweens::DelayedCall(this, kSparkleDelay, [at] {
            engine::GameObject* parent = at.Get();
            engine::GameObject* sparkle = parent ? engine::Resources::Instantiate(kSparkleTemplate, parent) : nullptr;
            if (!sparkle) return;
            sparkle->transform().SetLocalPosition({0, 0, 0});
            sparkle->transform().SetLocalScale(1.0f);
            sparkle->SetActive(true);
            engine::GameObject::Destroy(sparkle, 1.0f);
        });
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayEffectSeparate("star_xp");
}

void StarProgress::OnStarShowFinished() {
    // Must be cleared before the refresh, which lights no star while it is set.
    isAnimation = false;
    RefreshContent();
}

void StarProgress::Fill(int score, int top) {
    auto* bar = progress.Get();
    if (!bar) return;
    // A fill still running would keep writing towards its old end value.
    fillTween.Kill();
    if (score == 0) {
        bar->SetFillAmount(0);
        return;
    }
    // A score of 150 with a top target of 600 fills to 0.25; without a positive target the bar
    // fills whole.
    const float to = top > 0 ? static_cast<float>(score) / top : 1.0f;
    engine::Ref<engine::Image> image(bar);
    fillTween = engine::Tweens::To(
        bar, [image] { return image ? image->fillAmount() : 0.0f; },
        [image](float v) {
            if (image) image->SetFillAmount(v);
        },
        to, 0.3f);
}

void StarProgress::Reset() {
    for (int i = 0; i < kStars; ++i) {
        if (auto* light = objStarLight[i].Get()) light->SetActive(false);
        if (auto* a = starAni[i].Get()) a->gameObject()->SetActive(false);
        if (auto* star = transformStars[i].Get()) star->transform().SetLocalScale(0.0f);
    }
    fillTween.Kill();
    if (auto* bar = progress.Get()) bar->SetFillAmount(0);
    // Needs a direct write, since RefreshContent can only raise it.
    starCount = 0;
    isAnimation = false;
}
