/*
 * Runs the dead-end offer from countdown to outcome. OnEnter resets the view and starts two
 * parallel timers, a fill tween that ends the countdown and a repeating call that changes the
 * digit. After that the player either gets cards, which closes the panel through
 * CloseWithGoodAnimation, or gives up, which takes a life and leads to UIGameEnd. The paid count
 * and the daily video count live in Prefs, while the video count of the level is a static that
 * lasts only as long as the process.
 */
#include "game/cardgame/progression/UIAddMoves.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/app/DataManager.h"
#include "game/app/DeviceDayKey.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/GameCharacter.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/liveops/WinMovesWheelModel.h"

// Invoke, InvokeRepeating and CancelInvoke find these methods by name, so the strings must match
// those used below.
UIAddMoves::UIAddMoves() {
    RegisterMethod("ChangeCountDownImage", [this] { ChangeCountDownImage(); });
    RegisterMethod("DelayJump", [] { DelayJump(); });
}

int UIAddMoves::PriceIndex() { return engine::Prefs::Get().GetInt(kPriceIndexKey, 0); }

void UIAddMoves::SetPriceIndex(int index) { engine::Prefs::Get().SetInt(kPriceIndexKey, index); }

int UIAddMoves::TodayVideoTimes() { return engine::Prefs::Get().GetInt(DeviceDayKey::Today(kVideoKeyPrefix)); }

// Three conditions must hold together: the daily limit, a loaded video and the level limit. With
// 15 videos watched today the offer is off even in a fresh level.
bool UIAddMoves::IsVideoOffered() {
    return TodayVideoTimes() < kVideosPerDay && SystemNotify::isVideoReady && levelVideoAddCardsTimes < kVideosPerLevel;
}

std::string UIAddMoves::ClearText(int cards) {
    return MultiLanguageSolitaire::GetLanguageStringById(kOnlyText) + " <color=#FF0000>" + std::to_string(cards) +
           "</color> " + MultiLanguageSolitaire::GetLanguageStringById(kCardsToClearText);
}

std::string UIAddMoves::FreeSpinText(int seconds) {
    if (seconds < 1) return {};
    return Utility::GetWatchString(static_cast<float>(seconds)) + " " +
           MultiLanguageSolitaire::GetLanguageStringById(kFreeSpinText);
}

void UIAddMoves::OnEnter() {
    UIBasePanel::OnEnter();
    if (auto* price = textAddMovePrice.Get()) price->SetText(std::to_string(Price()));
    ViewShow::Set(objCountDown, true);
    ViewShow::Set(objEndGame, false);
    ViewShow::Set(objEndGameSmall, false);
    index = 0;
    if (auto* digit = textCountDown.Get(); digit && !countDownDigits.empty()) digit->SetText(countDownDigits[0]);
    if (auto* fill = imageFill.Get()) {
        // A fill left over from an earlier opening would otherwise run on beside the new one.
        engine::Tweens::Kill(engine::Ref<engine::Object>(fill->gameObject()));
        fill->SetFillAmount(1);
        // The tween may outlast the panel, so its callback goes through a Ref that is checked when
        // it fires.
        engine::Ref<UIAddMoves> self(this);
        engine::UITweens::DOFillAmount(*fill, 0, kCountDownSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (auto* p = self.Get()) p->OnCountDownEnd();
        });
    } else {
        // With no fill image there is nothing to time the countdown, so giving up is possible at
        // once.
        OnCountDownEnd();
    }
    CancelInvoke("ChangeCountDownImage");
    InvokeRepeating("ChangeCountDownImage", 1, 1);
    ViewShow::Set(objAddByVideo, IsVideoOffered());
    ViewShow::Set(objDoubleCheck, false);
    RefreshContent();
    // Dropping the old token first keeps a single subscription if the panel is entered again
    // without an exit.
    WinMovesWheelModel::actioStatusChanged.Remove(wheelToken);
    wheelToken = WinMovesWheelModel::actioStatusChanged.Add(this, [this] { RefreshContent(); });
}

void UIAddMoves::OnExit() {
    UIBasePanel::OnExit();
    CancelInvoke("ChangeCountDownImage");
    WinMovesWheelModel::actioStatusChanged.Remove(wheelToken);
    wheelToken = 0;
}

// Digit 0 is set by OnEnter, so the tick at 1 s shows "2" and the one at 2 s shows "1". Later
// ticks find no digit and change nothing; the repeat goes on until OnExit cancels it.
void UIAddMoves::ChangeCountDownImage() {
    ++index;
    if (index < static_cast<int>(countDownDigits.size()))
        if (auto* digit = textCountDown.Get()) digit->SetText(countDownDigits[index]);
}

// The offer is read again: a video may have become ready during the countdown.
void UIAddMoves::OnCountDownEnd() {
    const bool video = IsVideoOffered();
    ViewShow::Set(objEndGameSmall, video);
    ViewShow::Set(objEndGame, !video);
    ViewShow::Set(objCountDown, false);
}

// OnEnter hides both buttons and OnCountDownEnd shows one of them, the small one beside a video
// offer, so either being active means the countdown is over.
bool UIAddMoves::CanGiveUp() const {
    const auto* big = objEndGame.Get();
    const auto* small = objEndGameSmall.Get();
    return (big && big->activeSelf()) || (small && small->activeSelf());
}

void UIAddMoves::RefreshContent() {
    const WinMovesWheelModel& wheel = WinMovesWheelModel::Instance();
    auto* label = textNextFreeSpin.Get();
    auto* button = buttonWinMoves.Get();
    // Without a valid wheel the button is disabled and the label hidden, and the spin time is not
    // asked for.
    if (!wheel.IsValid()) {
        if (button) button->SetInteractable(false);
        if (label) label->gameObject()->SetActive(false);
        return;
    }
    const int seconds = wheel.GetNextSpinTime();
    engine::Log::Debug("next free spin in " + std::to_string(seconds));
    if (label) {
        // Uses the same limit as FreeSpinText, so the label is hidden exactly when its text would
        // be empty.
        label->gameObject()->SetActive(seconds >= 1);
        label->SetText(FreeSpinText(seconds));
    }
    if (button) button->SetInteractable(true);
}

void UIAddMoves::OnButtonAddMovesTaped() {
    UISound::ButtonTaped();
    // The charge comes first, and a refusal leaves the stock and the price as they were.
    if (!DataManager::Instance().ChangeCoinsCount(-Price())) return;
    SystemPorting::SendStatisticsToAndroid("buy_booster_1Add5Cards");
    // Raised only after the charge, which read the old index: the first purchase costs 180 and the
    // next one 240.
    SetPriceIndex(PriceIndex() + 1);
    AddCardsToStock(kPaidCards);
    CloseWithGoodAnimation();
}

void UIAddMoves::OnButtonWatchTaped() {
    UISound::ButtonTaped();
    // This only requests the video; the cards and both video counts are handled in
    // Add3CardsAndClose.
    SystemPorting::OpenVideoAd(VideoResquet::watch_add_3cards);
}

void UIAddMoves::Add3CardsAndClose() {
    AddCardsToStock(kVideoCards);
    engine::Prefs::Get().SetInt(DeviceDayKey::Today(kVideoKeyPrefix), TodayVideoTimes() + 1);
    CloseWithGoodAnimation();
    ++levelVideoAddCardsTimes;
}

void UIAddMoves::OnButtonWinCardsTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIWinMovesWheel);
}

void UIAddMoves::OnButtonEndGameTaped() {
    engine::GameObject* box = objDoubleCheck.Get();
    // The first tap only opens the confirmation and picks its wording; a tap with the box already
    // open falls through and gives up. If the box is not set, the first tap gives up.
    if (box && !box->activeSelf()) {
        box->SetActive(true);
        const bool few = doubleCheckType == DoubleCheckType::LeftFewCards;
        ViewShow::Set(textLoseALife, !few);
        ViewShow::Set(textClose, few);
        if (auto* clear = textClear.Get()) {
            clear->gameObject()->SetActive(few);
            if (few) clear->SetText(ClearText(leftCards));
        }
        return;
    }
    UISound::ButtonTaped();
    OnCloseAnimationFinshied();
    LivesModel::Instance().SubtracALife();
    // The 1.9 s delay outlasts the 1.6 s after which UIBreakHeart closes itself, so the failed
    // panel follows the burst.
    Invoke("DelayJump", kFailedPanelDelay);
    UIManager::Instance().OpenPanel(UIPanelType::UIBreakHeart);
    if (box) box->SetActive(false);
    if (auto* mascot = GameCharacter::Instance()) mascot->ShowFailedAnimation();
}

void UIAddMoves::DelayJump() {
    // The type must be set before opening, as UIGameEnd::OnEnter chooses its content by it.
    UIGameEnd::type = UIGameEnd::kFailed;
    UIManager::Instance().OpenPanel(UIPanelType::UIGameEnd);
    SystemPorting::FailedLevel(LevelDataManager::Instance().CurrentLevel());
}

void UIAddMoves::CloseWithGoodAnimation() {
    OnCloseAnimationFinshied();
    if (auto* mascot = GameCharacter::Instance()) mascot->ShowGoodAnimation();
}

void UIAddMoves::AddCardsToStock(int count) {
    // The coroutine is started on the board and not on this panel, which its callers close right
    // afterwards.
    if (BoardBoosters* board = BoardBoosters::Instance()) board->StartCoroutine(board->AddCardsToLeftCardsCoroutine(count));
    else engine::Log::Warning("no board to add " + std::to_string(count) + " stock cards to");
}
