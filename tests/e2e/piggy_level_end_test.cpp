// The piggy bank through the whole game: a won level's stars drop their gems into the piggy on
// the level-end panel, the piggy panel comes up as it turns buyable, and its purchase through
// the phone pays the gems and moves on to the next piggy.
#include <gtest/gtest.h>

#include <memory>

#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/GardenTemplates.h"
#include "game/shop/PiggyBankModel.h"
#include "game/shop/UIPiggyBank.h"
#include "LevelPlayFixture.h"

namespace {

class PiggyLevelEnd : public qvtest::LevelPlayFixture {
protected:
    void SetUp() override {
        AppTemplates::Register();
        GardenTemplates::Register();
        LevelPlayFixture::SetUp();
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>());
        host = std::make_shared<engine::ScriptedHost>();
        const int item = static_cast<int>(InAppPurchaseItem::piggyBank);
        host->OnCode(SystemPorting::ANDROID_MSG_BUY_ITEM1 - 1 + item, {{"SystemNotify", "NotifyItemBought", std::to_string(item)}});
        qorvane::Game::SetHost(host);
    }
    static UIPiggyBank* ShownPiggy() {
        UIPiggyBank* piggy = UIPiggyBank::Instance();
        return piggy && UIManager::IsShowing(piggy) && piggy->isActive ? piggy : nullptr;
    }

    // Taps through what the finish view shows before the level end, each by its own way out,
    // and waits on the level end until the piggy panel shows.
    bool ReachPiggy() {
        UIBasePanel* end = nullptr;
        for (int shown = 0; shown < 8 && !end; ++shown) {
            if (!RunUntil([] { return !UIManager::Instance().OpenPanels().empty(); }, 5)) return false;
            RunFor(0.5f);
            UIBasePanel* top = UIManager::Instance().OpenPanels().back();
            if (top == UIManager::Instance().GetPanel(UIPanelType::UIGameEnd)) end = top;
            else top->Close();
        }
        return end && RunUntil([] { return ShownPiggy() != nullptr; }, 20);
    }

    std::shared_ptr<engine::ScriptedHost> host;
};

TEST_F(PiggyLevelEnd, AWonLevelFillsThePiggyWhichIsThenBought) {
    // The server's list opens the first piggy from the start; earlier level ends saved 490 gems.
    PiggyBankModel::openLevels = {0, 100};
    PiggyBankModel::Instance().SetCurrentGems(490);
    StartLevelFromHome();
    Play();
    ASSERT_TRUE(RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewFinish; }));
    RunFor(0.2f);
    const int stars = LevelDataManager::Instance().GetLevelStarCount(1);
    ASSERT_GE(stars, 1);
    // The finish view's queue is tapped through; on the level-end panel the stars drop their gems.
    ASSERT_TRUE(ReachPiggy()) << "the piggy panel comes up when the piggy turns buyable";
    const int gems = PiggyBankModel::Instance().CurrentGems();
    EXPECT_GT(gems, 500);
    EXPECT_EQ(PiggyBankModel::Instance().GetStatus(), PiggyStatus::ReadyToBuy);

    UIPiggyBank* piggy = ShownPiggy();
    const int before = DataManager::Instance().GetGemsCount();
    ASSERT_TRUE(piggy->buttonCollect->interactable());
    piggy->buttonCollect->Press();
    RunFor(0.5f);
    EXPECT_EQ(DataManager::Instance().GetGemsCount() - before, gems);
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 0);
    EXPECT_EQ(PiggyBankModel::Instance().PiggyIndex(), 1);
    EXPECT_EQ(ShownPiggy(), nullptr) << "the purchase closes the piggy panel";
}

} // namespace
