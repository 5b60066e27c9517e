/*
 * Shows the farm's step mode and moves it on by one per tap. The tap leaves the text alone: the
 * model's change event brings the redraw.
 */
#include "game/farm/UpgradeTimes.h"

#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UISound.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/UpgradeTimesModel.h"

void UpgradeTimes::Awake() {
    UpgradeTimesModel::Instance().actionStepsChanged.Add(this, [this] { RefreshContent(); });
    ShovelItemModel::actionCheckChanged.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void UpgradeTimes::RefreshContent() {
    engine::Text* t = textSteps.Get();
    if (!t) return;
    switch (UpgradeTimesModel::Instance().Steps()) {
    case UpgradeSteps::Upgrade1: t->SetText("1x"); break;
    case UpgradeSteps::Upgrade10: t->SetText("10x"); break;
    // Max is a word and so comes from the language table; the other two read the same everywhere.
    case UpgradeSteps::UpgradeMax: t->SetText(MultiLanguageSolitaire::GetLanguageStringById(kMaxTextId)); break;
    }
}

void UpgradeTimes::OnButtonTaped() {
    UISound::ButtonTaped();
    UpgradeTimesModel::Instance().ChangeSteps();
}
