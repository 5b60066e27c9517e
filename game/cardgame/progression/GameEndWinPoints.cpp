/*
 * Plays the rewards of a won level and pays them out as the animation reaches each point, not in
 * one sum at the end. InitContent must run before Show, because it hides the parts and zeroes the
 * counters that the sequence builds on. ShowSequence drops the stars, whose tween callbacks pay
 * through StarLanded, then starts one CountUp per line and brings in the OK button. OK hands the
 * balance to the garden's feeding, and each finish of that feeding leads back here until no line
 * is counting and the balance is empty. Only then does actionFinishAddPoints fire.
 */
#include "game/cardgame/progression/GameEndWinPoints.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/BigNum.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/PointsModel.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/farm/PointFeeding.h"
#include "game/farm/ShelvesController.h"
#include "game/shop/PiggyBankModel.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vec3;
using engine::WaitForSeconds;

namespace {

constexpr float kFirstStarWait = 0.8f;
constexpr float kStarStep = 0.7f;
constexpr float kStarStartScale = 3.9f;
constexpr float kStarLandSeconds = 0.5f;
constexpr float kOKGrowSeconds = 0.3f;
constexpr float kFragmentSpread = 0.3f;
constexpr float kFragmentStagger = 0.05f;
constexpr float kFragmentFlight = 0.8f;
constexpr float kGemJump = 0.6f;
// Id of the localized text that takes the place of the gem count when the piggy bank is full.
constexpr int kFullText = 52;
constexpr int kOKProgressStep = 5;

// Blue gems of the 1st, 2nd and 3rd star, by open levels below 10, 10 to 49, 50 and more.
constexpr int kStarGems[3][3] = {{1, 2, 3}, {2, 5, 9}, {3, 8, 12}};

// Raycasts are off so that a flying sprite can't catch a tap meant for a button under it.
GameObject* Particle(const std::string& sprite, GameObject* parent, engine::Vec2 size) {
    auto* image = engine::UiBuilder::Sprite(sprite, parent, {0, 0}, size);
    image->SetRaycastTarget(false);
    return image->gameObject();
}

} // namespace

// Out-of-range star numbers are clamped to the nearest valid one. With 10 open levels the band is
// 1, so three stars pay 2, 5 and 8 gems, 15 in all.
int GameEndWinPoints::StarGems(int n, int openLevels) {
    const int star = std::clamp(n, 1, kStars) - 1;
    const int band = openLevels < 10 ? 0 : openLevels < 50 ? 1 : 2;
    return kStarGems[star][band];
}

// Integer division makes the number of steps vary: a total of 100 gives step 5 and 20 steps, while
// 37 gives step 1 and 37 steps, the longest count at 1.85 seconds.
int GameEndWinPoints::CountUpStep(int total) { return std::max(1, total / kCountUpSteps); }

void GameEndWinPoints::InitContent() {
    // Comes before the counters are zeroed: a count-up left running would later lower
    // countingLines below 0, and the wait for exactly 0 would not end.
    StopAllCoroutines();
    for (const auto& star : transformStars) ViewShow::Set(star, false);
    for (const auto& line : transformsPointItems) ViewShow::Set(line, false);
    ViewShow::Set(objPiggyBank, false);
    if (auto* ok = buttonOK.Get()) {
        ok->gameObject()->SetActive(false);
        ok->SetInteractable(true);
    }
    starIndex = 0;
    landedStars = 0;
    countingLines = 0;
    isPouring = false;
}

// The garden's feeding stops with the panel too, and credits what it had in the air itself.
void GameEndWinPoints::OnDisable() {
    // With the flag down, OnFeedingFinished ignores a finish that arrives after the panel has
    // closed. The line count is cleared by hand because a stopped CountUp never reaches its own
    // decrement.
    isPouring = false;
    countingLines = 0;
}

void GameEndWinPoints::Show() { StartCoroutine(ShowSequence()); }

engine::Coroutine GameEndWinPoints::ShowSequence() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    const int stars = levels.GetLevelStarCount(level);
    RefreshPiggyContent();
    co_await WaitForSeconds(kFirstStarWait);
    // Every slot takes its 0.7 seconds, earned or not, so the lines start about 2.9 seconds in. A
    // star lands after 0.5 seconds, before the next one starts, which keeps landings in slot
    // order.
    for (int i = 0; i < kStars; ++i) {
        if (GameObject* star = transformStars[i].Get()) {
            star->SetActive(i < stars);
            if (i < stars) {
                star->transform().SetLocalScale(kStarStartScale);
                // The tween may outlive this component, so the callback holds a Ref and checks it.
                Ref<GameEndWinPoints> self(this);
                Tweens::DOScale(star->transform(), 1.0f, kStarLandSeconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self, i] {
                        if (auto* p = self.Get()) p->StarLanded(i);
                    });
            }
        }
        co_await WaitForSeconds(kStarStep);
    }
    // This win must already be in the level's record, as the first win is recognised by a count of
    // exactly 1. On a replay the time and win lines count to 0.
    const bool firstWin = levels.GetLevelWinTimes(level) == 1;
    const std::array<int, kLines> values{levels.CurrentPoints(), firstWin ? PointsModel::GetTimePoints(level) : 0,
                                         firstWin ? PointsModel::GetWinPoints(level) : 0};
    for (int line = 0; line < kLines; ++line) {
        ViewShow::Set(transformsPointItems[line], true);
        if (auto* text = textItemPoints[line].Get()) text->SetText("0");
        // Raised before the coroutine starts, so a running line is never missing from the count
        // that the pouring waits on.
        ++countingLines;
        StartCoroutine(CountUp(line, values[line]));
    }
    if (auto* avatar = animatorAvatar.Get()) avatar->SetTrigger("hide");
    // OK appears while the lines are still counting, so a tap can start the pouring before all
    // points are credited.
    ShowOK();
}

// Shown whatever the balance: with nothing to pour, OK ends the sequence at once.
void GameEndWinPoints::ShowOK() {
    engine::Button* ok = buttonOK.Get();
    if (!ok) return;
    ok->gameObject()->SetActive(true);
    ok->transform().SetLocalScale(0.0f);
    Tweens::DOScale(ok->transform(), 1.0f, kOKGrowSeconds).SetEase(engine::Ease::OutBack);
}

// Credits the balance in the same steps as it shows them. A total of 45 has step 2: 22 rounds add
// 2 and the last adds the remaining 1. The loop body runs once even for 0, so the line still shows
// "0" and signs off from countingLines.
engine::Coroutine GameEndWinPoints::CountUp(int line, int total) {
    const int step = CountUpStep(total);
    int counted = 0;
    do {
        const int add = std::min(step, total - counted);
        counted += add;
        if (add != 0) DataManager::Instance().ChangePointsCount(add);
        if (auto* text = textItemPoints[line].Get()) text->SetText(std::to_string(counted));
        // The three lines count side by side, so only the first one makes the sound.
        if (line == 0) UISound::Play("pass_add_points");
        co_await WaitForSeconds(kCountUpStepSeconds);
    } while (counted < total);
    --countingLines;
}

void GameEndWinPoints::StarLanded(int star) {
    // Gems and sound follow the order of landing, while the star argument only picks the object
    // the effects start from.
    const int n = ++landedStars;
    DataManager& data = DataManager::Instance();
    data.ChangeBlueGemsCount(StarGems(n, LevelDataManager::Instance().OpenLevelsCount()));
    UISound::Play("pass_star" + std::to_string(n));
    GameObject* starObj = transformStars[star].Get();
    if (!starObj) return;
    GameObject* burst = Particle("icon_star", starObj, {160, 160});
    GameObject::Destroy(burst, 1.0f);
    FlyFragments(starObj);
    const int cashType = data.GetCurrentCashType();
    // kStarCashSeconds comes to 900, so an idle cash of 2 pays 1800 for each star.
    data.ChangeCash(cashType, data.GetIdleCash(cashType, data.GetCurrentBuilding()) * kStarCashSeconds);
    if (PiggyBankModel::Instance().GetStatus() != PiggyStatus::NotReady) FlyPiggyGem(starObj);
}

// Each fragment brings 1 experience on arrival, so a star is worth kFragmentsPerStar, or 8. The
// last one starts 0.35 seconds late and arrives about 1.45 seconds after the star lands.
void GameEndWinPoints::FlyFragments(GameObject* star) {
    GameObject* end = transformRankFragmentEnd.Get();
    for (int k = 0; k < kFragmentsPerStar; ++k) {
        GameObject* fragment = Particle("icon_star", star, {26, 26});
        engine::Transform& t = fragment->transform();
        t.SetLocalPosition({engine::Random::Range(-10.6f, 10.2f), static_cast<float>(engine::Random::Range(-10, 10)), 0});
        t.SetLocalScale(engine::Random::Range(0.6f, 1.2f));
        const Vec3 spread{static_cast<float>(engine::Random::Range(-50, 50)),
                          static_cast<float>(engine::Random::Range(-50, 50)), 0};
        Ref<GameObject> frag(fragment);
        Ref<GameObject> target(end);
        Tweens::DOLocalMove(t, spread, kFragmentSpread).SetDelay(k * kFragmentStagger).OnComplete([frag, target] {
            GameObject* f = frag.Get();
            if (!f) return;
            if (GameObject* to = target.Get()) f->SetParent(to, true);
            Tweens::DOLocalMove(f->transform(), {0, 0, 0}, kFragmentFlight).OnComplete([frag] {
                if (GameObject* g = frag.Get()) GameObject::Destroy(g);
                UserLevelModel::Instance().AddExp(1);
            });
        });
    }
}

void GameEndWinPoints::FlyPiggyGem(GameObject* star) {
    GameObject* piggy = sgPiggy.Get();
    if (!piggy || !piggy->transform().parent()) return;
    GameObject* gem = Particle("icon_gem", star, {40, 40});
    gem->transform().SetLocalScale(1.5f);
    // The jump target below is a local position, so the gem has to move under the pig's parent
    // first.
    gem->SetParent(piggy->transform().parent()->gameObject(), true);
    Ref<GameEndWinPoints> self(this);
    Ref<GameObject> ref(gem);
    Tweens::DOLocalJump(gem->transform(), {-50, 50, -30}, 200, 1, kGemJump).OnComplete([self, ref] {
        UISound::Play("piggy_add_gems");
        GameObject* g = ref.Get();
        GameEndWinPoints* p = self.Get();
        if (!g || !p) return;
        PiggyBankModel& bank = PiggyBankModel::Instance();
        // Checked on arrival rather than at take-off, since an earlier star's gem may have filled
        // the bank in the meantime. The gem then bounces off and adds nothing.
        if (bank.GetStatus() == PiggyStatus::Full) {
            Tweens::DOLocalJump(g->transform(), {engine::Random::Range(-150.0f, 150.0f), -200, -30}, 150, 1, 0.8f);
            GameObject::Destroy(g, 0.8f);
            return;
        }
        // starIndex advances only on a delivery, so the first gem delivered takes entry 0
        // whichever star sent it. The index stops at the last entry.
        bank.AddGems(PiggyBankModel::starGems[std::min<std::size_t>(p->starIndex, PiggyBankModel::starGems.size() - 1)]);
        if (auto* text = p->textPiggyBank.Get()) text->SetText(std::to_string(bank.CurrentGems()));
        GameObject::Destroy(g);
        ++p->starIndex;
    });
}

void GameEndWinPoints::RefreshPiggyContent() {
    const PiggyBankModel& bank = PiggyBankModel::Instance();
    const PiggyStatus status = bank.GetStatus();
    ViewShow::Set(objPiggyBank, status != PiggyStatus::NotReady);
    if (auto* text = textPiggyBank.Get())
        text->SetText(status == PiggyStatus::Full ? MultiLanguageSolitaire::GetLanguageStringById(kFullText)
                                                  : std::to_string(bank.CurrentGems()));
}

void GameEndWinPoints::OnButtonOKTaped() {
    UISound::ButtonTaped();
    if (auto* ok = buttonOK.Get()) ok->SetInteractable(false);
    SystemPorting::SendProgress(kOKProgressStep);
    StartPouring();
}

// A feeding already running reads the live balance, so what is added meanwhile joins it.
void GameEndWinPoints::StartPouring() {
    if (isPouring) return;
    PointFeeding* feeding = Feeding();
    if (!feeding) {
        engine::Log::Warning("Level end: no garden to pour into; the points stay in the balance");
        // The end is still announced, so listeners waiting for the pouring aren't held up by a
        // missing garden.
        actionFinishAddPoints.Invoke();
        return;
    }
    isPouring = true;
    feeding->startPos = pointAnimationStarPos;
    // Subscribes once per feeding; a second listener would make each finish start two follow-up
    // coroutines.
    if (m_listened.Get() != feeding) {
        feeding->actionFinishAddPoints.Add(this, [this] { OnFeedingFinished(); });
        m_listened = Ref<PointFeeding>(feeding);
    }
    feeding->StartFeeding();
    // If nothing is running after the start, the end is announced here instead of waiting for a
    // finish event.
    if (!feeding->IsFeeding()) EndPouring();
}

PointFeeding* GameEndWinPoints::Feeding() const {
    const UIGameEnd* panel = UIGameEnd::Instance();
    GameObject* garden = panel ? panel->shelvesController.Get() : nullptr;
    const ShelvesController* shelves = garden ? garden->GetComponent<ShelvesController>() : nullptr;
    return shelves ? shelves->feeding.Get() : nullptr;
}

void GameEndWinPoints::OnFeedingFinished() {
    if (isPouring) StartCoroutine(PourWhatTheCountUpAdds());
}

// Lines still counting when the balance ran dry add to it afterwards: those points are poured too.
engine::Coroutine GameEndWinPoints::PourWhatTheCountUpAdds() {
    engine::WaitUntil counted([this] { return countingLines == 0; });
    co_await counted;
    PointFeeding* feeding = m_listened.Get();
    if (feeding && DataManager::Instance().GetPointsCount() > 0) {
        feeding->StartFeeding();
        // The restarted feeding's finish leads back into this coroutine, so the end is left to
        // that later round.
        if (feeding->IsFeeding()) co_return;
    }
    EndPouring();
}

void GameEndWinPoints::EndPouring() {
    // Lowered before the event, so a listener that starts another pouring gets past the isPouring
    // check.
    isPouring = false;
    actionFinishAddPoints.Invoke();
}
