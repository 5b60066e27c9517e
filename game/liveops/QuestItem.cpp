/*
 * Shows the current quest and handles its claim and dismiss buttons. The item keeps no quest state
 * of its own: each refresh reads the quest model and sets the visible parts again, once on
 * enabling and then every second while enabled. The buttons change the model first and refresh
 * afterwards. A successful claim also grants the reward and opens the success pop-up. Awake has to
 * register the refresh under its name before the timer can call it by that name.
 */
#include "game/liveops/QuestItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/UsableButton.h"

namespace {

// `kTextFirstSuit` and `kTextFirstReward` are starting points to which an enum offset is added, so
// the texts after them must stay consecutive and in enum order.
constexpr int kTextClear = 303, kTextFromTable = 304, kTextPlay = 305, kTextGames = 306, kTextWin = 400,
              kTextEarn = 401, kTextPoints = 402, kTextFirstSuit = 403, kTextYouGot = 253, kTextFirstReward = 407;

std::string Card(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

// This and the next two helpers do nothing when the reference is unset, so a layout may leave out
// parts it does not use.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetAnimating(const engine::Ref<engine::Animator>& animator, bool on) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

UISuccessfulSolitaireType PopUpType(GameItem item) {
    switch (item) {
    case GameItem::Gems: return UISuccessfulSolitaireType::Gems;
    case GameItem::Coins: return UISuccessfulSolitaireType::Coins;
    case GameItem::Lives: return UISuccessfulSolitaireType::Lives;
    case GameItem::Points: return UISuccessfulSolitaireType::Points;
    // The remaining items rely on the pop-up enum listing them in the same order, one place later.
    // Reordering either enum would show the wrong reward without an error.
    default: return static_cast<UISuccessfulSolitaireType>(static_cast<int>(item) + 1);
    }
}

} // namespace

std::string QuestItem::GoalText(const Quest& quest) {
    const std::string n = std::to_string(quest.requireCount);
    // Indexed by the raw quest kind, so the four rank kinds must be numbered 0 to 3 in this order.
    // The strings bring their own spaces.
    static constexpr const char* kRanks[] = {" J ", " Q ", " K ", " A "};
    const int kind = static_cast<int>(quest.type);
    switch (quest.type) {
    case QuestType::PlayGames: return Card(kTextPlay) + " " + n + " " + Card(kTextGames);
    case QuestType::WinGames: return Card(kTextWin) + " " + n + " " + Card(kTextGames);
    case QuestType::EarnPoints: return Card(kTextEarn) + " " + n + " " + Card(kTextPoints);
    default: break;
    }
    if (kind <= static_cast<int>(QuestType::CollectCardA)) return Card(kTextClear) + " " + n + kRanks[kind] + Card(kTextFromTable);
    // Whatever is left counts as a suit. Spades give offset 0 and text 403, the next suit 404. The
    // switch has to take out the games and points kinds first, or they would be read as ranks or
    // suits.
    const int suit = kind - static_cast<int>(QuestType::CollectCardSpade);
    return Card(kTextClear) + " " + n + " " + Card(kTextFirstSuit + suit) + " " + Card(kTextFromTable);
}

void QuestItem::Awake() { RegisterMethod(kRefresh, [this] { RefreshContent(); }); }

void QuestItem::OnEnable() {
    RefreshContent();
    // Cancelling first keeps a single timer running. The first tick comes after a second, which is
    // why the content is refreshed directly above.
    CancelInvoke(kRefresh);
    InvokeRepeating(kRefresh, 1, 1);
}

void QuestItem::OnDisable() { CancelInvoke(kRefresh); }

void QuestItem::RefreshContent() {
    QuestModel& model = QuestModel::Instance();
    const QuestState state = model.State();
    const Quest& quest = model.CurrentQuest();
    if (GameItems* icon = gameItems.Get()) icon->SetItem(quest.rewardType);
    SetText(textRewardCount, "X" + std::to_string(quest.rewardCount));
    SetText(TextGoal, GoalText(quest));
    // Switched on for both states; ShowRunning turns it off again while the goal is not reached,
    // so it plays for a finished quest and for one out of time.
    SetCompactAnimation(true);
    if (state == QuestState::TimeUp)
        ShowTimeUp();
    else
        ShowRunning(quest, model.GetQuestProgress(quest.index), model.LeftSeconds());
    // The icon form overrides what the state just set, so this must stay last: the slider returns
    // even after ShowTimeUp hid it, and the right side and texts disappear.
    if (!isForIconDisplayUse) return;
    Show(objSlider, true);
    Show(objRightNormal, false);
    Show(objRightTimeUp, false);
    if (engine::Text* t = textProgress.Get()) t->gameObject()->SetActive(false);
    if (engine::Text* t = TextGoal.Get()) t->gameObject()->SetActive(false);
}

void QuestItem::ShowRunning(const Quest& quest, int progress, int left) {
    Show(objLeftNormal, true);
    Show(objSlider, true);
    Show(objRightNormal, true);
    Show(objLeftClock, false);
    Show(objRightTimeUp, false);
    const bool complete = progress >= quest.requireCount;
    Show(objRightNormalComplete, complete);
    Show(objRightNormalTime, !complete);
    // Progress can pass the goal: 5 of 3 is shown as "3/3" with a full bar. The casts below keep
    // the fraction, as 1 / 3 in integers would be 0.
    const int shown = std::min(progress, quest.requireCount);
    if (engine::Image* fill = imageFill.Get())
        fill->SetFillAmount(static_cast<float>(shown) / static_cast<float>(quest.requireCount));
    SetText(textProgress, std::to_string(shown) + "/" + std::to_string(quest.requireCount));
    SetText(textLeftTime, Utility::GetWatchString(static_cast<float>(left)));
    UsableButton::Set(buttonClaim, complete);
    SetAnimating(animatorClaim, complete);
    if (!complete) SetCompactAnimation(false);
}

// Sets the same five objects as ShowRunning to the opposite values, so nothing of one state
// lingers when the next refresh finds the other. An object added to one needs its counterpart
// here.
void QuestItem::ShowTimeUp() {
    Show(objLeftNormal, false);
    Show(objSlider, false);
    Show(objRightNormal, false);
    Show(objLeftClock, true);
    Show(objRightTimeUp, true);
}

void QuestItem::SetCompactAnimation(bool on) {
    if (isForIconDisplayUse) SetAnimating(animator, on);
}

void QuestItem::OnButtonClaimTaped() {
    UISound::ButtonTaped();
    // The model decides, not the button's look: a tap after the time ran out, or a second
    // tap before the panel redrew, finds nothing to claim.
    const std::optional<Quest> reward = QuestModel::Instance().Claim();
    if (!reward) {
        RefreshContent();
        return;
    }
    // Uses the quest that Claim handed back, not CurrentQuest, which need not be the same one
    // after the claim.
    GameItems::AddItem(reward->rewardType, reward->rewardCount);
    // The pop-up takes its text and type from static fields, so they are filled before the panel
    // opens.
    UISuccessfulSolitaire::title = Card(kTextYouGot);
    UISuccessfulSolitaire::content = std::to_string(reward->rewardCount) + " " +
                                     Card(kTextFirstReward + static_cast<int>(reward->rewardType));
    UISuccessfulSolitaire::type = PopUpType(reward->rewardType);
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
    RefreshContent();
}

void QuestItem::OnButtonDismissTaped() {
    UISound::ButtonTaped();
    QuestModel::Instance().Dismiss();
    // Shows the result at once instead of leaving the old quest up until the next tick.
    RefreshContent();
}
