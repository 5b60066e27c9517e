/*
 * Turns the jackpot model's state into buttons, effects and timed steps. A drop is first put to
 * the model, then the state becomes Playing and the ball is released after a delay. When a slot
 * hit moves the state on, EndJacpot starts UseBonus, which announces the prize and sets Loading
 * again, the state in which the board takes taps. Meanwhile FollowBoard copies the simulated slot
 * and obstacles onto their widgets each frame.
 */
#include "game/liveops/UIJackpot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/liveops/Bonus.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/UIIconball.h"
#include "game/liveops/UIPinball.h"

namespace {

constexpr engine::Color kGreyed{0.7f, 0.7f, 0.7f, 1};
// Card texts.
constexpr int kCongratulationsText = 224, kActiveBoostersText = 316, kFreeDropText = 225;

JackpotModle& Model() { return JackpotModle::Instance(); }
bool Ready() { return Model().GetJackpotType() == JackpotType::Loading; }

void Play(const engine::Ref<engine::ParticleEmitter>& effect) {
    if (engine::ParticleEmitter* e = effect.Get()) e->Play();
}

} // namespace

// Slots 0 to 5 give the values 1 to 6. Past the jackpot the remainder counts down: slot 6 gives 5
// - 1 = 4 and slot 9 gives 5 - 4 = 1.
BonusType UIJackpot::LabelOf(int slot) {
    return static_cast<BonusType>(slot <= 5 ? slot + 1 : 5 - slot % 5);
}

void UIJackpot::Awake() {
    UIPanelSingleton<UIJackpot>::Awake();
    // With both callbacks in place, whoever changes the free drops or the state need not touch the
    // widgets.
    Model().OnChangeFreeTimes.Add(this, [this] { BtnCropState(); });
    Model().OnChnageJackpotType.Add(this, [this] { EndJacpot(); });
}

void UIJackpot::OnEnter() {
    UIBasePanel::OnEnter();
    for (size_t i = 0; i < Bonuses.size(); ++i)
        if (Bonus* b = Bonuses[i].Get()) b->Init(LabelOf(static_cast<int>(i)));
    if (UIPinball* ball = uIPinball.Get()) ball->Board().JackpotSlot().x = JackpotSlotMotion::minVectorX;
    // A drop cut short by leaving the board (a scene change) is given back, not lost.
    Model().RefundDrop();
    // Comes after the refund, so the count shown already includes whatever was given back.
    BtnCropState();
    // Loading also matters to a PlayGame still in its delay: it finds the state changed and leaves
    // the ball at rest.
    Model().SetJackpotType(JackpotType::Loading);
    if (engine::Text* t = goldCount.Get()) t->SetText(std::to_string(DataManager::Instance().GetGemsCount()));
    if (UIPinball* ball = uIPinball.Get()) ball->Init();
    ShowSlider();
    FollowBoard();
}

void UIJackpot::Update() { FollowBoard(); }

void UIJackpot::FollowBoard() {
    const UIPinball* ball = uIPinball.Get();
    if (!ball) return;
    const PinballBoard& board = ball->Board();
    if (Bonuses.size() > PinballBoard::kJackpotSlot)
        if (Bonus* slot = Bonuses[PinballBoard::kJackpotSlot].Get())
            slot->transform().SetLocalPosition({board.JackpotSlot().x, JackpotSlotMotion::vectorY, 0});
    if (engine::GameObject* b = box.Get()) b->transform().SetLocalRotation(board.ObstacleAngle(0));
    if (engine::GameObject* t = triangle.Get()) t->transform().SetLocalRotation(board.ObstacleAngle(1));
}

// Exactly one of the two drop views shows: with 0 free drops held the one with the coin price,
// from 1 upward the free one.
void UIJackpot::BtnCropState() {
    const int held = Model().GetFreeCount();
    if (engine::GameObject* c = crop.Get()) c->SetActive(held < 1);
    if (engine::GameObject* f = free.Get()) f->SetActive(held > 0);
    if (engine::Text* t = freeCount.Get()) t->SetText(std::to_string(held));
    if (engine::Text* t = dropCount.Get()) t->SetText(std::to_string(JackpotModle::dropGold));
}

void UIJackpot::Grey(const engine::Ref<engine::Image>& image, bool grey) {
    if (engine::Image* i = image.Get()) i->SetColor(grey ? kGreyed : engine::Color::White());
}

void UIJackpot::GreyDuringDrop(bool grey) {
    Grey(goldButtonImg, grey);
    Grey(exitButtonImg, grey);
    Grey(dropButton, grey);
}

void UIJackpot::ButtonDrop() {
    if (!Ready()) return;
    UISound::ButtonTaped();
    // The model decides and takes the payment; on NeedCoins or Ignored the method leaves before
    // anything is greyed or released.
    switch (Model().Drop()) {
    case JackpotModle::DropResult::NeedCoins: UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins); return;
    case JackpotModle::DropResult::Ignored: return;
    case JackpotModle::DropResult::Dropped: break;
    }
    SystemPorting::JackpotDrop(Model().GetJackpotDropCount());
    // Greyed apart from the other buttons, because those clear as soon as the slot is hit, while
    // this one waits until the reward delay is over.
    Grey(cropBtn, true);
    PlayJackpot();
    SystemPorting::SendStatisticsToAndroid(kDropEvent);
}

void UIJackpot::PlayJackpot() {
    if (Model().GetJackpotType() != JackpotType::Playing) Model().SetJackpotType(JackpotType::Playing);
    StartCoroutine(PlayGame());
}

engine::Coroutine UIJackpot::PlayGame() {
    UISound::Play(kDropSound);
    GreyDuringDrop(true);
    ballInit();
    if (UIPinball* ball = uIPinball.Get()) Play(ball->playGameEffect);
    co_await engine::WaitForSeconds(kDropDelaySeconds);
    // The state may have left Playing during the delay, for example when the panel was entered
    // again and the drop refunded. Releasing the ball then would play a drop nobody paid for.
    if (Model().GetJackpotType() != JackpotType::Playing) co_return;
    if (UIPinball* ball = uIPinball.Get()) ball->PinballState(true);
}

// Pegs keep their light after a drop and go out here, as the next one begins.
void UIJackpot::ballInit() {
    for (const engine::Ref<UIIconball>& peg : uIIconballs)
        if (UIIconball* p = peg.Get()) p->OnClick(false);
}

// Follows every change of the board's state: a slot hit starts the reward, and a drop given
// back (no slot reached) makes the board usable again.
void UIJackpot::EndJacpot() {
    const JackpotType state = Model().GetJackpotType();
    // Nothing to do for a starting drop, since PlayGame greys the buttons itself.
    if (state == JackpotType::Playing) return;
    GreyDuringDrop(false);
    if (state == JackpotType::Loading) {
        Grey(cropBtn, false);
        return;
    }
    StartCoroutine(UseBonus());
}

engine::Coroutine UIJackpot::UseBonus() {
    Play(collisionEffect);
    Play(collisionEffect1);
    if (UIPinball* ball = uIPinball.Get()) ball->Board().JackpotSlot().ResetSpeed();
    co_await engine::WaitForSeconds(kRewardDelaySeconds);
    UISound::Play(kRewardSound);
    Grey(cropBtn, false);
    if (UIPinball* ball = uIPinball.Get()) ball->PinballState(false);
    // This is a reference into the model, not a copy, so it must be used before another drop can
    // replace the prize.
    const JackpotPrize& prize = Model().lastPrize;
    if (prize.granted) ShowReward(prize.type, prize.content);
    // Comes last because it opens the board for the next drop. It also leads back into EndJacpot,
    // which takes the Loading branch and so starts no second reward.
    Model().SetJackpotType(JackpotType::Loading);
}

void UIJackpot::ShowReward(UISuccessfulSolitaireType type, const std::string& content) {
    UISuccessfulSolitaire::title = MultiLanguageSolitaire::GetLanguageStringById(kCongratulationsText);
    UISuccessfulSolitaire::content = content;
    UISuccessfulSolitaire::type = type;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
}

void UIJackpot::OnExitButton() {
    // Closing is refused while a ball is in play or a reward is still to be announced.
    if (Ready()) OnCloseButtonTaped();
}

void UIJackpot::ButtonEnterGemsShop() {
    if (!Ready()) return;
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}

void UIJackpot::ButtonGood() {
    const JackpotModle::LikeResult result = Model().Like();
    // An ignored like makes no sound and leaves the bar alone.
    if (result == JackpotModle::LikeResult::Ignored) return;
    UISound::ButtonTaped();
    if (result == JackpotModle::LikeResult::EarnedFreeDrop)
        ShowReward(UISuccessfulSolitaireType::JackpotFreeCount,
                   MultiLanguageSolitaire::GetLanguageStringById(kActiveBoostersText) + " 1 " +
                       MultiLanguageSolitaire::GetLanguageStringById(kFreeDropText));
    ShowSlider();
}

void UIJackpot::ShowSlider() {
    Model().RefreshWinner(static_cast<int>(userIcons.size()));
    const bool open = Model().GetJackpotGoodTime() < 1;
    if (engine::Button* b = goodBtn.Get()) {
        b->SetInteractable(open);
        if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetColor(open ? engine::Color::White() : kGreyed);
    }
    if (engine::Image* bar = slider.Get()) {
        // Both counts become floats first, as whole-number division would give 0 until the bar is
        // full. A half count aims at 0.5 - 0.015 = 0.485, a full one at 0.985.
        const float target = static_cast<float>(Model().GetJackpotGoodCount()) /
                                 static_cast<float>(JackpotModle::JackpotFulllGoodCount) -
                             kSliderShort;
        // Two likes in quick succession would otherwise leave two tweens pulling the same bar.
        engine::Tweens::Kill(bar->gameObject()->ref());
        // Starts from the fill now shown, so a bar stopped midway goes on without a jump. The
        // callback looks the image up at each step, as it may be gone before the second is over.
        engine::Tweens::Float(bar->gameObject(), bar->fillAmount(), target, kSliderSeconds,
                              [ref = engine::Ref<engine::Image>(bar)](float v) {
                                  if (engine::Image* i = ref.Get()) i->SetFillAmount(v);
                              });
    }
    ShowWinnerInformation();
}

void UIJackpot::ShowWinnerInformation() {
    Model().RefreshWinner(static_cast<int>(userIcons.size()));
    const int icon = Model().GetJackpotWinnerIcon();
    // An index outside userIcons leaves the present sprite in place.
    if (engine::Image* i = winnerIcon.Get(); i && icon >= 0 && icon < static_cast<int>(userIcons.size()))
        i->SetSprite(userIcons[static_cast<size_t>(icon)]);
    if (engine::Text* t = winnerName.Get()) t->SetText(Model().GetJackpotWinnerName());
    if (engine::Text* t = time.Get()) t->SetText(Model().GetJackpotWinnerTime());
}
