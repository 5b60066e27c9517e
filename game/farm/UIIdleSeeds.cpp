/*
 * Pays out the seeds and tools gathered over a stretch of time. OnEnter shows the amounts, a video
 * can double them once, and collecting adds the tools at once while the seeds travel as coins that
 * each carry an equal share. Three flags guard the order: a doubling needs a video asked for on
 * this opening and must come before the collecting. The panel closes on its own timer, so the coin
 * flights run on ItemSeed and hold references that they look up again after each wait.
 */
#include "game/farm/UIIdleSeeds.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/app/ViewMapController.h"
#include "game/app/ViewShow.h"
#include "game/farm/ItemSeed.h"
#include "game/farm/SeedCoinShare.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/SickleItemModel.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vec3;

namespace {

constexpr float kShrinkScale = 0.5f, kGrowScale = 1.1f, kScaleSeconds = 0.5f;
constexpr float kSeedsGrowDelay = 0.5f, kToolsGrowDelay = 0.3f;
constexpr float kCoinScale = 2.3f, kSpreadSeconds = 0.5f;
// Both are half-widths per axis: a coin starts within 50 of the start position and then spreads
// within 190 of where it started.
constexpr int kStartJitter = 50, kSpread = 190;
constexpr float kStartDepth = -30, kLandDepth = -5, kBackOff = 1.01f;
constexpr float kEffectSeconds = 0.5f;

// Like the two helpers below, skips a reference that is empty, so callers need no check of their
// own.
void ShowButton(const Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(on);
}

void Interactable(const Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// The video button's group shows and hides as one.
void ShowVideo(const Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get())
        if (GameObject* group = b->gameObject()->parent()) group->SetActive(on);
}

int Jitter(int half) { return engine::Random::Range(-half, half); }

} // namespace

// Counts full hours and drops the remainder, so one second short of two hours gives 1. From
// kMaxToolSeconds on the answer is fixed at kMaxTools, and zero or negative time gives none.
int UIIdleSeeds::ToolsFor(int seconds) {
    if (seconds >= kMaxToolSeconds) return kMaxTools;
    return seconds > 0 ? seconds / kHourSeconds : 0;
}

void UIIdleSeeds::OnEnter() {
    UIPanelSingleton<UIIdleSeeds>::OnEnter();
    // Cleared on each opening, so a video has to be asked for again before it can double these
    // amounts.
    m_videoAsked = m_doubled = m_collected = false;
    m_shownSeeds = idleSeeds.GetStringForShow();
    if (engine::Text* t = textIdleSeeds.Get()) {
        t->SetText(m_shownSeeds);
        // A doubling leaves the text at kGrowScale, so an opening after one has to set it back.
        t->transform().SetLocalScale(1);
    }
    if (engine::Text* t = textLeaveTime.Get()) t->SetText(Utility::GetFullTimeSting(static_cast<float>(totolSeconds)));
    ShowVideo(buttonVideo, true);
    ShowButton(buttonCollect, true);
    ShowButton(buttonAwesome, false);
    // The video button looks at the video state itself each time it is shown.
    for (const Ref<engine::Button>& b : {buttonCollect, buttonAwesome}) Interactable(b, true);
    // Under one hour ToolsFor gives 0, so the plus and the tool block are hidden instead of
    // showing +0.
    const bool tools = totolSeconds >= kHourSeconds;
    ViewShow::Set(objPlus, tools);
    ViewShow::Set(objVerticalShovelAndSickle, tools);
    SetTools(ToolsFor(totolSeconds));
}

void UIIdleSeeds::SetTools(int count) {
    rewardShovleAndSickleCount = count;
    for (const Ref<engine::Text>& text : {textShovelCount, textSickleCount})
        if (engine::Text* t = text.Get()) t->SetText("+" + std::to_string(count));
}

void UIIdleSeeds::OnButtonVideoTaped() {
    // Asking again stays possible until a video has doubled the amounts or they are collected.
    if (m_collected || m_doubled) return;
    UISound::ButtonTaped();
    m_videoAsked = true;
    SystemPorting::OpenVideoAd(VideoResquet::double_idle_cash);
}

void UIIdleSeeds::VideoFinished() {
    if (!m_videoAsked || m_doubled || m_collected) {
        engine::Log::Info("Idle-seeds video came with no doubling due on this opening; nothing doubled");
        return;
    }
    m_doubled = true;
    ShowVideo(buttonVideo, false);
    ShowButton(buttonAwesome, false);
    ShowButton(buttonCollect, false);
    // The amounts themselves double here at once; the animations only bring the texts up to date
    // afterwards.
    m_shownSeeds = (idleSeeds * 2.0f).GetStringForShow();
    // The Awesome button returns when the seeds text has grown, 1 second from now: 0.5 of delay
    // and 0.5 of growing.
    ShrinkThenShow(textIdleSeeds.Get(), m_shownSeeds, kSeedsGrowDelay, buttonAwesome.Get());
    rewardShovleAndSickleCount *= 2;
    const std::string tools = "+" + std::to_string(rewardShovleAndSickleCount);
    for (const Ref<engine::Text>& text : {textShovelCount, textSickleCount})
        ShrinkThenShow(text.Get(), tools, kToolsGrowDelay, nullptr);
}

void UIIdleSeeds::ShrinkThenShow(engine::Text* text, const std::string& shown, float growDelay, engine::Button* thenShow) {
    Ref<engine::Button> after(thenShow);
    // With no text there is no animation to end, so the button has to appear here or it would stay
    // hidden.
    if (!text) {
        if (thenShow) thenShow->gameObject()->SetActive(true);
        return;
    }
    // The callbacks run later, when the widgets may be gone, so they keep references and look them
    // up instead of holding raw pointers.
    Ref<engine::Text> target(text);
    // The new figure goes in when the shrinking ends. For the seeds the growing starts at that
    // moment, both at 0.5 seconds.
    Tweens::DOScale(text->transform(), kShrinkScale, kScaleSeconds).OnComplete([target, shown] {
        if (engine::Text* t = target.Get()) t->SetText(shown);
    });
    Tweens::DOScale(text->transform(), kGrowScale, kScaleSeconds).SetDelay(growDelay).OnComplete([after] {
        ShowButton(after, true);
    });
}

void UIIdleSeeds::OnButtonCollectSeedsTaped() {
    if (m_collected) return;
    // Set before anything is paid, so that a second tap or a late video changes nothing.
    m_collected = true;
    UISound::ButtonTaped();
    goldGoCount = kCoins;
    // The share comes from the text on show, so the coins pay the figure the player saw, already
    // doubled if the video ran. The text must therefore stay in a form BigNum can read.
    goldAddTimes = BigNum(m_shownSeeds) / static_cast<float>(goldGoCount);
    StartCoroutine(CoinSequence(goldAddTimes));
    StartCoroutine(CloseSequence());
    for (const Ref<engine::Button>& b : {buttonVideo, buttonCollect, buttonAwesome}) Interactable(b, false);
    ShovelItemModel& shovels = ShovelItemModel::Instance();
    shovels.SetCount(shovels.Count() + rewardShovleAndSickleCount);
    SickleItemModel& sickles = SickleItemModel::Instance();
    sickles.SetCount(sickles.Count() + rewardShovleAndSickleCount);
}

// Runs beside CoinSequence without waiting for it; the panel closes after kCloseSteps times
// kCloseStepSeconds.
engine::Coroutine UIIdleSeeds::CloseSequence() {
    for (int i = 0; i < kCloseSteps; ++i) co_await engine::WaitForSeconds(kCloseStepSeconds);
    OnCloseButtonTaped();
}

engine::Coroutine UIIdleSeeds::CoinSequence(BigNum share) {
    // Each coin's share is paid when the coin lands or when its flight is cut short; a share
    // whose coin cannot fly is paid at once.
    co_await engine::WaitForSeconds(kCoinsDelay);
    ItemSeed* seed = ItemSeed::Instance();
    GameObject* icon = seed ? seed->GetSeedIconPos() : nullptr;
    GameObject* from = startPos.Get();
    if (!icon || !from || !from->parent() || !icon->parent()) {
        engine::Log::Info("Idle seeds have no coin path on this screen; paid at once");
        for (int k = 0; k < goldGoCount; ++k) SeedCoinShare(share).Pay();
        co_return;
    }
    UISound::Play("gold_coin_show");
    std::vector<Ref<GameObject>> coins;
    for (int k = 0; k < goldGoCount; ++k) {
        GameObject* coin = engine::Resources::Instantiate(kCoinTemplate, from->parent());
        // A bare object stands in for a missing template, so the share still has something to
        // travel with.
        if (!coin) coin = GameObject::Create(kCoinTemplate, from->parent());
        const Vec3 local = from->transform().localPosition();
        coin->transform().SetLocalPosition(
            {local.x + static_cast<float>(Jitter(kStartJitter)), local.y + static_cast<float>(Jitter(kStartJitter)), kStartDepth});
        coin->transform().SetLocalScale(kCoinScale);
        coin->SetParent(icon->parent(), true);
        // Read again after the change of parent, because the local position is now measured from
        // the icon's parent and the spread is added to that.
        const Vec3 at = coin->transform().localPosition();
        Tweens::DOLocalMove(coin->transform(),
                            {at.x + static_cast<float>(Jitter(kSpread)), at.y + static_cast<float>(Jitter(kSpread)), at.z},
                            kSpreadSeconds);
        coins.push_back(coin->ref());
    }
    const Ref<GameObject> iconRef = icon->ref();
    // Copied, like the interval and the share, so that a flight needs nothing from this panel once
    // it has started.
    const std::string effect = goldAddEffect;
    for (int k = goldGoCount - 1; k >= 0; --k) {
        // Looked up on every round, since ItemSeed may go away during the waits between coins.
        ItemSeed* anchor = ItemSeed::Instance();
        if (anchor) anchor->StartCoroutine(CoinFlight(coins[static_cast<size_t>(k)], iconRef, effect, k, interval, share));
        else SeedCoinShare(share).Pay();
        if (k > 0) co_await engine::WaitForSeconds(kHandOverSeconds);
    }
    if (ItemSeed* anchor = ItemSeed::Instance())
        anchor->StartCoroutine(PopUpQueueLater(static_cast<float>(goldGoCount) * interval + 1));
}

engine::Coroutine UIIdleSeeds::CoinFlight(Ref<GameObject> coin, Ref<GameObject> icon, std::string effect, int k,
                                          float interval, BigNum share) {
    // Created before the first wait, so that a flight cut short during that wait is covered too.
    SeedCoinShare pay(share);
    // The fixed half second lets the spread run out, and k staggers the coins: at an interval of
    // 0.1, coin 0 waits 0.5 seconds and coin 10 waits 0.6.
    co_await engine::WaitForSeconds(static_cast<float>(k) * interval / 10 + 0.5f);
    GameObject* c = coin.Get();
    GameObject* target = icon.Get();
    if (!c || !target) co_return; // the share is paid as the flight ends
    // Whatever is left of the spread would pull against the moves below.
    Tweens::Kill(coin);
    const Vec3 pos = c->transform().position();
    const Vec3 goal = target->transform().position();
    Vec3 away{pos.x - goal.x, pos.y - goal.y, 0};
    const float len = std::sqrt(away.x * away.x + away.y * away.y);
    // Points from the icon to the coin with a length of 1.01, so the coin backs off before it
    // flies in. A coin 3 right of and 4 above the icon moves by 0.606 and 0.808. Right on the icon
    // the length is 0, and skipping the division leaves it in place.
    if (len > 0) away = {away.x / len * kBackOff, away.y / len * kBackOff, 0};
    Tweens::DOMove(c->transform(), {pos.x + away.x, pos.y + away.y, pos.z}, interval);
    // Starts when the back-off ends and lasts five intervals, so both moves together fill the six
    // awaited below; change these numbers together.
    Tweens::DOMove(c->transform(), {goal.x, goal.y, goal.z + kLandDepth}, 5 * interval)
        .SetDelay(interval)
        .SetEase(engine::Ease::InQuad);
    co_await engine::WaitForSeconds(6 * interval);
    // Coin and icon may each have gone during the wait, so both are looked up again; the share is
    // paid either way.
    if (GameObject* landed = coin.Get()) GameObject::Destroy(landed);
    UISound::Play("gold_coin_collect");
    if (GameObject* at = icon.Get())
        if (GameObject* spark = engine::Resources::Instantiate(effect, at)) GameObject::Destroy(spark, kEffectSeconds);
    pay.Pay();
}

// Started on ItemSeed, so the check for pop-ups does not depend on this panel still being open.
engine::Coroutine UIIdleSeeds::PopUpQueueLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ViewMapController::CheckPopUp();
}
