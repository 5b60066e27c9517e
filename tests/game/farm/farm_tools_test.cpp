/*
 * Tests the tool counters on the farm map, sickle, pick and shovel, together with the upgrade step
 * mode and the seed text. Counts are set on the models and read back from the widgets' texts,
 * which shows that the widgets follow the models' changes. Taps go the other way, from the
 * widget's handler into the model. Falling and rising counts are treated differently: a fall shows
 * at once, a rise only after a short animation, so a test of a rise has to let frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "game/farm/FarmWidgetTemplates.h"
#include "game/farm/PickItem.h"
#include "game/farm/SeedText.h"
#include "game/farm/ShovelItem.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/SickleItem.h"
#include "game/farm/SickleItemModel.h"
#include "game/farm/UpgradeTimesModel.h"
#include "support/GameFixture.h"

namespace {

class FarmToolsTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FarmWidgetTemplates::Register();
        // This field is static. Starting from Gems lets a test tell that a tap really led to the
        // offer, because the tap with no sickles changes it to Sickle.
        UIOutOfTools::farmTools = FarmTools::Gems;
    }
    static engine::GameObject* Row() { return FarmWidgetTemplates::Tools(engine::GameObject::Create("Map"), {0, 0}); }
    template <class T>
    static T* Widget(engine::GameObject* row, const char* name) {
        // The name must be that of a child made by the tools template, as the search result is
        // used straight away.
        return row->FindChild(name)->GetComponent<T>();
    }
};

TEST_F(FarmToolsTest, SickleTapsSpendOneOrOfferMore) {
    SickleItemModel::Instance().SetCount(3);
    engine::GameObject* row = Row();
    auto* sickle = Widget<SickleItem>(row, "SickleItem");
    EXPECT_EQ(sickle->textCount->text(), "3");
    sickle->OnButtonTaped();
    EXPECT_EQ(SickleItemModel::Instance().Count(), 2);
    EXPECT_EQ(sickle->textCount->text(), "2") << "a falling count shows at once";
    EXPECT_NE(row->FindChild(SickleItem::kSickleTemplate), nullptr) << "the sickle flies over the field";
    // One sickle was there to spend, so the offer for more must not have been opened.
    EXPECT_EQ(UIOutOfTools::farmTools, FarmTools::Gems);

    // With nothing left the tap must neither take the count below zero nor fly a sickle; it leads
    // to the offer.
    SickleItemModel::Instance().SetCount(0);
    sickle->OnButtonTaped();
    EXPECT_EQ(SickleItemModel::Instance().Count(), 0);
    EXPECT_EQ(UIOutOfTools::farmTools, FarmTools::Sickle);
    EXPECT_TRUE(Logged("###############enter UIOutOfTools"));
    EXPECT_NE(engine::Prefs::Get().GetString(SickleItem::kStampKey, "0"), "0") << "a tap with none still stamps";
}

TEST_F(FarmToolsTest, AGrantBumpsTheCounterThenShowsTheNewCount) {
    PickItemModel::Instance().SetCount(5);
    auto* pick = Widget<PickItem>(Row(), "PickItem");
    // A rise from 5 to 25 starts the bump, and the old number stays until it has played.
    PickItemModel::Instance().SetCount(25);
    EXPECT_EQ(pick->textCount->text(), "5") << "the bump runs first";
    RunFor(0.1f);
    EXPECT_GT(pick->transform().localScale().x, 1.0f);
    // 0.7 s in all, by which time the bump is over: the scale is back to exactly 1 and the new
    // count stands.
    RunFor(0.6f);
    EXPECT_EQ(pick->textCount->text(), "25");
    EXPECT_FLOAT_EQ(pick->transform().localScale().x, 1.0f);
}

TEST_F(FarmToolsTest, ShovelModeFlipsOnTapsAndEndsWhenTheWidgetHides) {
    ShovelItemModel::Instance().SetCount(2);
    engine::GameObject* row = Row();
    auto* shovel = Widget<ShovelItem>(row, "ShovelItem");
    int changes = 0;
    auto sub = ShovelItemModel::actionCheckChanged.Subscribe([&changes] { ++changes; });
    shovel->OnButtonTaped();
    EXPECT_TRUE(ShovelItemModel::IsChecked());
    EXPECT_TRUE(shovel->imageCheck->gameObject()->activeSelf());
    shovel->OnButtonTaped();
    EXPECT_FALSE(ShovelItemModel::IsChecked());
    EXPECT_EQ(ShovelItemModel::Instance().Count(), 2) << "the shovel mode spends nothing";
    shovel->OnButtonTaped();
    // The mode is on at this point. Hiding the whole row must switch it off, or it would stay on
    // with no button in sight to end it.
    row->SetActive(false);
    EXPECT_FALSE(ShovelItemModel::IsChecked());
    // On, off, on by the three taps, and off again by hiding: four changes, each announced once.
    EXPECT_EQ(changes, 4);
}

TEST_F(FarmToolsTest, StepModeCyclesThroughItsThreeModes) {
    UpgradeTimesModel& model = UpgradeTimesModel::Instance();
    // The mode starts at Upgrade1, so three steps lead through the other two and back to it.
    const UpgradeSteps expected[] = {UpgradeSteps::Upgrade10, UpgradeSteps::UpgradeMax, UpgradeSteps::Upgrade1};
    for (UpgradeSteps step : expected) {
        model.ChangeSteps();
        EXPECT_EQ(model.Steps(), step);
    }
    EXPECT_EQ(engine::Prefs::Get().GetInt(UpgradeTimesModel::kKey, -1), 0);
    // 9 is none of the three stored modes, and the model falls back to Upgrade1 for it.
    engine::Prefs::Get().SetInt(UpgradeTimesModel::kKey, 9);
    EXPECT_EQ(model.Steps(), UpgradeSteps::Upgrade1);
}

TEST_F(FarmToolsTest, SeedTextsShowTheCashInShortForm) {
    struct Case {
        const char* cash;
        const char* shown;
    };
    // Three figures are kept whatever the size: 1234 shows two decimals, 12345 one and 123456
    // none, while amounts below a thousand stay as they are.
    const Case cases[] = {{"999", "999"}, {"1234", "1.23K"}, {"12345", "12.3K"}, {"123456", "123K"}};
    DataManager::Instance();
    engine::Text* text = engine::UiBuilder::Label(engine::GameObject::Create("Seeds"), "", {0, 0}, {200, 50}, 30,
                                                  engine::PaletteRole::TextOnPanel);
    // Kept inactive while the component is added, so that its textCount is already set when it
    // first becomes active.
    text->gameObject()->SetActive(false);
    text->gameObject()->AddComponent<SeedText>()->textCount = engine::Ref<engine::Text>(text);
    text->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        DataManager& data = DataManager::Instance();
        // ChangeCash takes a difference, so the wanted amount less the present one brings the cash
        // exactly to it.
        data.ChangeCash(0, BigNum(c.cash) - data.GetCash(0));
        EXPECT_EQ(text->text(), c.shown);
    }
}

} // namespace
