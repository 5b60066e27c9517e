/*
 * Acts as a hub for the daily and event features. Opening and resuming both go through
 * RefreshContent, which asks the models what is available, shows or hides the entries and sets the
 * two slot buttons. The Open methods then lead to the feature panels, some of them checking the
 * model again first.
 */
#include "game/cardgame/progression/UIPowerUps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/liveops/DailyBoosterWheelItem.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/UIDailyWin.h"
#include "game/liveops/UpToTheSkyModel.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}

constexpr engine::Color kGreyedSlot{0.7f, 0.7f, 0.7f, 1};

} // namespace

void UIPowerUps::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

// A panel opened from here may have changed what the hub shows.
void UIPowerUps::OnResume() {
    UIBasePanel::OnResume();
    RefreshContent();
}

// A slot without a button is skipped. An unusable one is both greyed and made non-interactive, so
// its look matches its behaviour.
void UIPowerUps::SetSlot(int slot, bool usable) {
    engine::Button* button = slotButtons[slot].Get();
    if (!button) return;
    button->SetInteractable(usable);
    if (auto* img = button->gameObject()->GetComponent<engine::Image>())
        img->SetColor(usable ? engine::Color::White() : kGreyedSlot);
}

void UIPowerUps::RefreshContent() {
    const DailyWinModel& dailyWin = DailyWinModel::Instance();
    const DailyLoginModel& login = DailyLoginModel::Instance();
    Show(DailyBoosterWheel, DailyBoosterWheelModel::Instance().IsValid());
    if (DailyBoosterWheelItem* item = boosterWheelItem.Get()) item->RefreshContent();
    Show(DailyWin, dailyWin.IsValid());
    Show(DailyTreatCalender, login.IsValid());
    Show(Jackpot, JackpotModle::Instance().IsValid());
    Show(objUpToTheSky, UpToTheSkyModel::Instance().GetLeftTime() > 0);
    if (auto* t = dailyWinText.Get())
        t->SetText(MultiLanguageSolitaire::GetLanguageStringById(dailyWin.IsCollectSticker() ? kStickerCollectedTextId
                                                                                          : kCollectStickerTextId));
    SetSlot(kDailyWinSlot, dailyWin.IsValid());
    // The login entry can stay visible while its slot is greyed: visibility needs just IsValid,
    // the button also isShowDailyLogin.
    SetSlot(kDailyLoginSlot, login.IsValid() && login.isShowDailyLogin);
}

// Hands the tap to the wheel item, which does the opening; without an item nothing happens.
void UIPowerUps::OpenBoosterWheel() {
    if (DailyBoosterWheelItem* item = boosterWheelItem.Get()) item->OnButtonOpenTaped();
}

void UIPowerUps::OpenDailyWinPenal() {
    // A day that began while the game ran is stepped here too, not only by the home queue.
    DailyLoginModel::Instance().GetDailyDay();
    const DailyWinModel& dailyWin = DailyWinModel::Instance();
    // Checked after the day step above, so the answer belongs to the current day and not to the
    // last refresh.
    if (!dailyWin.IsValid()) return;
    UISound::ButtonTaped();
    // The flag is static and set before the panel opens, so it is in place when the panel enters.
    UIDailyWin::isGetDailyWin = dailyWin.IsFirstWin();
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyWin);
}

void UIPowerUps::OpenDailyLoginPanel() {
    // The slot's state dates from the last refresh, so the flag is read again; a refused tap makes
    // no sound.
    if (!DailyLoginModel::Instance().isShowDailyLogin) return;
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLoginSolitaire);
}

void UIPowerUps::OpenJackpot() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}
