/*
 * Shows the booster named by the static boosterType and adds its free count when collected. The
 * type is read again on collecting, so it must stay unchanged while the panel is open.
 */
#include "game/cardgame/progression/UIBoosterUnlock.h"

#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/BoosterItemIcon.h"
#include "game/cardgame/progression/BoosterModel.h"

namespace {
// The comma expression registers the reset during static initialization; the bool exists only to
// carry that call.
[[maybe_unused]] const bool kResets =
    (SingletonRegistry::Add([] { UIBoosterUnlock::boosterType = BoosterType::Turnover; }), true);
}

void UIBoosterUnlock::OnEnter() {
    UIBasePanel::OnEnter();
    const int type = static_cast<int>(boosterType);
    if (auto* t = textName.Get()) t->SetText(MultiLanguageSolitaire::GetLanguageStringById(kFirstNameTextId + type));
    BoosterItemIcon::Show(gameItems, transformGameItemsParent, boosterType, {0, 0}, 1);
    BoosterModel::Instance().SetNewShowed(boosterType);
}

void UIBoosterUnlock::OnButtonCollectTaped() {
    UISound::ButtonTaped();
    BoosterModel::Instance().ChangeCount(boosterType, BoosterModel::GetFreeCount(boosterType), true);
    Close();
}
