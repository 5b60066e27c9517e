/*
 * Builds the calendar's icons once, then on each entry draws the days around dayIndex and, when
 * today is untaken, plays the gift up to its collect button. That path runs RefreshGameItemsToday,
 * OpenRewards, StartRewardsAni and RewardsAni in this order, because they build on each other:
 * gameItemsToday feeds item, and item feeds the gifts. The model decides which day it is and
 * whether it has been paid. Days count from 1 and array slots from 0, so today's slot is dayIndex
 * - 1, which needs a dayIndex from 1 to kDays.
 */
#include "game/liveops/UIDailyLogin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/RewardItems.h"
#include "game/liveops/Rewards.h"

using engine::GameObject;
using engine::Transform;
using engine::Tweens;
using engine::Vec3;

namespace RovuvazodOdudiRuzo {

namespace {

constexpr float kIconScale = 1.2f;
constexpr Vec3 kBoxStart{0, 1000, 0};
constexpr Vec3 kBoxOpenAt{-41, 46, 0};
// Where the box and the gifts leave to, in the overlay: down, and off to the left.
constexpr Vec3 kBoxLeave{0, -1400, 0};
constexpr Vec3 kGiftsLeave{-900, 0, 0};
constexpr float kGiftSpacing = 150;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Card(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

// Entries of the days before `day`: one each for days 1 to 3, two for days 4 to 6.
int EntriesBefore(int day) { return DailyLoginModel::FirstEntry(day); }

void SetImageShown(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* i = image.Get()) i->gameObject()->SetActive(on);
}

// Switches the image component and leaves its object active, whereas SetImageShown switches the
// whole object.
void SetImageEnabled(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

} // namespace

// Hours are not padded, minutes and seconds are: 18429 s gives 18429 / 3600 = 5, then 429 / 60 = 7
// with 9 left over, so "5H 07M 09S" after the card's text.
std::string UIDailyLogin::TimeText(int seconds) {
    return Card(kNextRewardText) + " " + std::to_string(seconds / 3600) + "H " + TwoDigits(seconds % 3600 / 60) + "M " +
           TwoDigits(seconds % 60) + "S";
}

// Does its work on the first entry only, so the icons are not built twice and a single repeat
// drives the countdown. CheckGameItems must come before RefreshGameItemsToday, which fills the
// icons it makes.
void UIDailyLogin::CreateOnce() {
    if (m_created) return;
    m_created = true;
    rewardItems = &DailyLoginModel::Instance().rewardItems;
    RegisterMethod("ShowTime", [this] { ShowTime(); });
    InvokeRepeating("ShowTime", 0, 1);
    dayIndex = DailyLoginModel::Instance().GetDailyDay();
    CheckGameItems();
    RefreshGameItemsToday();
}

void UIDailyLogin::CheckGameItems() {
    gameItem.clear();
    for (const engine::Ref<GameObject>& pos : transformGameItemsCreatePos) {
        GameObject* place = pos.Get();
        GameObject* icon = place ? engine::Resources::Instantiate(GameItems::kTemplate, place) : nullptr;
        if (!icon) {
            // An empty Ref keeps the place of an icon that could not be made, so that an index in
            // gameItem still equals the entry number.
            gameItem.emplace_back();
            continue;
        }
        icon->SetAsFirstSibling();
        icon->transform().SetLocalPosition({0, 0, 0});
        icon->transform().SetLocalScale(kIconScale);
        icon->SetActive(false);
        gameItem.emplace_back(icon->GetComponent<GameItems>());
    }
}

// An entry outside the list, or one whose icon is missing, is ignored, so callers may pass
// computed entry numbers.
void UIDailyLogin::ShowEntry(int entry, bool on) {
    if (entry < 0 || entry >= static_cast<int>(gameItem.size())) return;
    if (GameItems* icon = gameItem[static_cast<size_t>(entry)].Get()) icon->gameObject()->SetActive(on);
}

void UIDailyLogin::ShowEntriesBeforeToday() {
    for (int e = 0; e < EntriesBefore(dayIndex); ++e) ShowEntry(e, true);
}

// Puts every icon back to hidden with its item set, collects today's icons into gameItemsToday,
// and then shows those of the earlier days. Today's own stay hidden until the animation or
// ShowGiftState reveals them.
void UIDailyLogin::RefreshGameItemsToday() {
    if (!rewardItems) return;
    for (int e = 0; e < rewardItems->GetItemsCount() && e < static_cast<int>(gameItem.size()); ++e) {
        if (GameItems* icon = gameItem[static_cast<size_t>(e)].Get()) icon->SetItem(rewardItems->GetItem(e));
        ShowEntry(e, false);
    }
    gameItemsToday.clear();
    const int first = DailyLoginModel::FirstEntry(dayIndex);
    for (int e = first; e < first + DailyLoginModel::EntryCount(dayIndex); ++e)
        if (e < static_cast<int>(gameItem.size())) gameItemsToday.push_back(gameItem[static_cast<size_t>(e)]);
    ShowEntriesBeforeToday();
}

void UIDailyLogin::OnEnter() {
    UIBasePanel::OnEnter();
    CreateOnce();
    ViewShow::Set(rewardsPanel, false);
    // CreateOnce reads the day on the first entry only, and the panel may be opened again on a
    // later day.
    dayIndex = DailyLoginModel::Instance().GetDailyDay();
    ShowGiftState();
    const bool taken = DailyLoginModel::Instance().GetBonusCollected(dayIndex);
    // The close button stays hidden while today's reward is untaken; CollectBonus brings it back.
    ViewShow::Set(bttonClose, taken);
    if (taken) return;
    RefreshGameItemsToday();
    OpenRewards();
}

void UIDailyLogin::ShowTime() {
    if (engine::Text* t = timeText.Get()) t->SetText(TimeText(DailyLoginModel::Instance().GetDailyRewardNextTime()));
}

// Draws all days as if today were untaken, then returns or adds the taken look for today: its
// icons and tick on, its rewardsVariety image off.
void UIDailyLogin::ShowGiftState() {
    ShowEntriesBeforeToday();
    for (int a = 0; a < kDays; ++a) {
        const size_t i = static_cast<size_t>(a);
        const bool today = a + 1 == dayIndex;
        if (engine::Text* t = daysText[i].Get()) {
            t->SetText(today ? Card(kTodayText) : Card(kDayText) + " " + std::to_string(a + 1));
            t->SetColor(engine::Color::White());
        }
        // With dayIndex 4 the images of days 1 to 3 are hidden and those of days 4 to 7 remain.
        SetImageShown(rewardsVariety[i], a + 1 >= dayIndex);
        SetImageEnabled(checks[i], false);
        SetImageEnabled(dailyBorders[i], today);
        ViewShow::Set(objCurrents[i], today);
    }
    if (!DailyLoginModel::Instance().GetBonusCollected(dayIndex)) return;
    const size_t today = static_cast<size_t>(dayIndex - 1);
    for (const engine::Ref<GameItems>& icon : gameItemsToday)
        if (GameItems* g = icon.Get()) g->gameObject()->SetActive(true);
    SetImageShown(rewardsVariety[today], false);
    SetImageEnabled(checks[today], true);
}

// Clears gifts left from an opening that was never collected, lists today's boosters in item, and
// lets the tick bounce in before the box appears.
void UIDailyLogin::OpenRewards() {
    DestroyGifts();
    item.clear();
    for (const engine::Ref<GameItems>& icon : gameItemsToday)
        if (const GameItems* g = icon.Get()) item.push_back(g->gameItem);
    engine::Log::Debug(std::to_string(item.size()));
    const size_t today = static_cast<size_t>(dayIndex - 1);
    if (!gameItemsToday.empty())
        if (GameItems* first = gameItemsToday.front().Get()) first->gameObject()->SetActive(false);
    engine::Image* tick = checks[today].Get();
    // Without a tick there is no tween to wait for, so the box animation starts directly.
    if (!tick) {
        StartRewardsAni();
        return;
    }
    tick->SetEnabled(true);
    Transform& t = tick->transform();
    t.SetLocalScale(0.1f);
    // The tween may outlive the panel, so its callback goes through a Ref instead of a bare this.
    engine::Ref<UIDailyLogin> self(this);
    Tweens::DOScale(t, 1.0f, 0.8f).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        if (UIDailyLogin* p = self.Get()) p->StartRewardsAni();
    });
}

// Reveals only the first of today's icons; on days with more, RewardsAni shows the others after
// the gifts have landed.
void UIDailyLogin::StartRewardsAni() {
    const size_t today = static_cast<size_t>(dayIndex - 1);
    SetImageShown(rewardsVariety[today], false);
    if (!gameItemsToday.empty())
        if (GameItems* first = gameItemsToday.front().Get()) first->gameObject()->SetActive(true);
    StartCoroutine(RewardsAni(rewardClose[today], rewardOpen[today]));
}

// The box falls for 0.32 s, squashes for 0.3 s, then opens and throws out the gifts; the collect
// button shows after 0.16 + 0.04 s more, about 0.82 s in all. Both sprite names are taken by
// value, so the coroutine keeps its own copies across the waits.
engine::Coroutine UIDailyLogin::RewardsAni(std::string closed, std::string open) {
    ViewShow::Set(collectBtn, false);
    engine::Image* box = rewardImg.Get();
    if (box) {
        box->SetSprite(closed);
        box->transform().SetLocalPosition(kBoxStart);
        box->transform().SetLocalScale(1.0f);
    }
    ViewShow::Set(rewardsPanel, true);
    if (box) Tweens::DOLocalMove(box->transform(), {0, 0, 0}, 0.32f).SetEase(engine::Ease::OutBounce);
    co_await engine::WaitForSeconds(0.32f);

    UISound::Play("daily_login_reward");
    // The box is looked up again after each wait, as it may have been destroyed meanwhile.
    if ((box = rewardImg.Get())) {
        Transform& t = box->transform();
        engine::Sequence::Create()
            .SetTarget(box->gameObject())
            .Append(Tweens::DOScaleY(t, 1.1f, 0.075f))
            .Append(Tweens::DOScaleY(t, 1.0f, 0.075f))
            .Append(Tweens::DOScale(t, Vec3{1.1f, 0.9f, 1}, 0.1f).SetEase(engine::Ease::InOutBack))
            .Append(Tweens::DOScale(t, Vec3{1, 1, 1}, 0.1f).SetEase(engine::Ease::InOutBack));
    }
    co_await engine::WaitForSeconds(0.3f);

    if (engine::ParticleEmitter* burst = particleOpenbox.Get()) {
        burst->Stop(true);
        burst->Play();
    }
    if ((box = rewardImg.Get())) {
        box->SetSprite(open);
        box->transform().SetLocalPosition(kBoxOpenAt);
        box->transform().SetLocalScale(1.0f);
    }
    GameObject* gather = giftsPos.Get();
    // Gifts become siblings of giftsPos, so its local position can serve directly as their target.
    // Without giftsPos or its parent no gift is made, but the collect button still appears.
    Transform* gatherParent = gather ? gather->transform().parent() : nullptr;
    GameObject* area = gatherParent ? gatherParent->gameObject() : nullptr;
    const int n = static_cast<int>(item.size());
    for (int i = 0; i < n && area; ++i) {
        GameObject* view = engine::Resources::Instantiate(Rewards::kGiftTemplate, area);
        Rewards* gift = view ? view->GetComponent<Rewards>() : nullptr;
        if (!gift) continue;
        Transform& t = view->transform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale(1.0f);
        gift->Init(1, 0, item[static_cast<size_t>(i)], false);
        gifts.emplace_back(gift);
        // Centres the row on giftsPos: three gifts get offsets of -150, 0 and 150, two get -75 and
        // 75, and a single one gets 0.
        const Vec3 to = gather->transform().localPosition() +
                        Vec3{(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kGiftSpacing, 0, 0};
        engine::Sequence::Create()
            .SetTarget(view)
            .Append(Tweens::DOScale(t, Vec3{1.1f, 0.8f, 1}, 0.075f))
            .Append(Tweens::DOScale(t, Vec3{1, 1, 1}, 0.075f))
            .Append(Tweens::DOScale(t, Vec3{0.8f, 1.1f, 1}, 0.075f))
            .Append(Tweens::DOScale(t, Vec3{1, 1, 1}, 0.075f));
        Tweens::DOLocalMove(t, to, 0.16f).SetEase(engine::Ease::InOutBounce);
    }
    co_await engine::WaitForSeconds(0.16f);
    // The later days' icons show once their gifts have landed.
    if (dayIndex >= 4) {
        // From day 4 on each day adds two entries, so 2 * dayIndex - 4 is the second entry of
        // today: 4 on day 4, 8 on day 6. On day 7 it stops at 10, and the calendar's last entry is
        // shown separately.
        for (int e = 3; e <= 2 * dayIndex - 4; ++e) ShowEntry(e, true);
        if (dayIndex == kDays) ShowEntry(kEntries - 1, true);
    }
    co_await engine::WaitForSeconds(0.04f);
    ViewShow::Set(collectBtn, true);
}

void UIDailyLogin::CollectBonus() {
    // The model pays a day once; a second tap, or one while the panel closes, pays nothing.
    if (!DailyLoginModel::Instance().CollectBonus(dayIndex)) return;
    UISound::ButtonTaped();
    ViewShow::Set(collectBtn, false);
    ViewShow::Set(bttonClose, true);
    if (engine::Image* box = rewardImg.Get()) {
        // The callback keeps a Ref to the overlay alone, so it does not need the panel when the
        // box has left.
        engine::Ref<GameObject> overlay = rewardsPanel;
        Tweens::DOLocalMove(box->transform(), kBoxLeave, 0.5f).SetEase(engine::Ease::InBack).OnComplete([overlay] {
            ViewShow::Set(overlay, false);
        });
    }
    for (const engine::Ref<Rewards>& g : gifts) {
        Rewards* gift = g.Get();
        if (!gift) continue;
        // Each gift's view is destroyed by its own tween at the end of the move.
        engine::Ref<GameObject> view(gift->gameObject());
        Tweens::DOLocalMove(gift->transform(), kGiftsLeave, 0.5f).SetEase(engine::Ease::InBack).OnComplete([view] {
            if (GameObject* v = view.Get()) GameObject::Destroy(v);
        });
    }
    // The list is emptied at once, as the tweens now see to the views; a later DestroyGifts will
    // not touch gifts that are still leaving.
    gifts.clear();
}

void UIDailyLogin::DestroyGifts() {
    for (const engine::Ref<Rewards>& g : gifts)
        if (Rewards* gift = g.Get()) GameObject::Destroy(gift->gameObject());
    gifts.clear();
}

} // namespace RovuvazodOdudiRuzo
