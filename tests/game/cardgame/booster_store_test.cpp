// The booster store: six gem packs of the in-level boosters, each paid, granted as a bonus,
// reported and shown in the card side's reward pop-up; a short balance buys nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/EntryTemplates.h"
#include "game/cardgame/progression/UIBoosterStore.h"
#include "support/GameFixture.h"

namespace {

// Buys through the store panel and then checks the sale from outside it: the gem balance, the
// booster model, the stored notice flag, the events the host received and the pop-up on top.
class BoosterStoreTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start();
    }
    // A fresh install with the store's templates, reporting to a fresh host.
    void Start() {
        // Goes first, because the templates and the root view below have to be set up in the new
        // process.
        FreshProcess();
        // Stores the new host in the member as well, so the tests read the very object the game
        // reports to, and its statistics start out empty.
        qorvane::Game::SetHost(host = std::make_shared<engine::ScriptedHost>());
        AppTemplates::Register();
        EntryTemplates::Register();
        UIRootView::Create();
    }
    static bool NewAdded(BoosterType type) {
        return engine::Prefs::Get().GetInt(BoosterModel::kNewAddKey + std::string(BoosterTypeName(type))) == 1;
    }
    UIBoosterStore* OpenStore() {
        UIManager::Instance().OpenPanel(UIPanelType::UIBoosterStore);
        return dynamic_cast<UIBoosterStore*>(UIManager::Instance().GetPanel(UIPanelType::UIBoosterStore));
    }
    static std::string TopPanel() {
        // The last panel in the list is taken as the one on top.
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? "" : open.back()->gameObject()->name();
    }

    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
};

TEST_F(BoosterStoreTest, EveryOfferPaysItsGemsForItsPackAndSaysSo) {
    struct Case {
        int index;
        BoosterType booster;
        int count, price;
        const char* event;
        const char* content;
        UISuccessfulSolitaireType icon;
    };
    const Case cases[] = {
        {0, BoosterType::Wild, 3, 250, "buy_booster_3wild", "3 Wild Card", UISuccessfulSolitaireType::Wild},
        {1, BoosterType::Fireworks, 3, 800, "buy_booster_3fireworks", "3 Fireworks", UISuccessfulSolitaireType::Fireworks},
        {2, BoosterType::Undo, 3, 138, "buy_booster_3undo", "3 Undo", UISuccessfulSolitaireType::Undo},
        {3, BoosterType::Wild, 10, 720, "buy_booster_10wild", "10 Wild Card", UISuccessfulSolitaireType::Wild},
        {4, BoosterType::Fireworks, 10, 2300, "buy_booster_10fireworks", "10 Fireworks", UISuccessfulSolitaireType::Fireworks},
        {5, BoosterType::Undo, 10, 400, "buy_booster_10undo", "10 Undo", UISuccessfulSolitaireType::Undo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Each offer needs its own fresh install. Wild and the other boosters are sold twice, so
        // without it the pack of 10 Wild would end at 3 + 10 = 13, and the events would pile up.
        Start();
        // Seven gems more than the price: 257 - 250 leaves 7 for the first offer, so a wrong
        // charge shows in either direction.
        DataManager::Instance().ChangeGemsCount(c.price + 7);
        UIBoosterStore* store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->textPrices[c.index]->text(), std::to_string(c.price));
        EXPECT_EQ(store->textDescriptions[c.index]->text(), c.content);

        store->OnButtonBuyTaped(c.index);
        EXPECT_EQ(DataManager::Instance().GetGemsCount(), 7);
        EXPECT_EQ(BoosterModel::Instance().GetCount(c.booster), c.count);
        EXPECT_TRUE(NewAdded(c.booster)) << "a bought pack is a bonus grant";
        // Compares the whole list, so opening the store and buying must each be reported once, in
        // this order.
        EXPECT_EQ(host->statistics, (std::vector<std::string>{"enter_booster_store", c.event}));
        // The pop-up's text and icon are static fields, which can be read without finding the
        // panel. Its content must match the description shown in the store.
        EXPECT_EQ(UISuccessfulSolitaire::title, "You bought");
        EXPECT_EQ(UISuccessfulSolitaire::content, c.content);
        EXPECT_EQ(UISuccessfulSolitaire::type, c.icon);
        EXPECT_EQ(TopPanel(), "UISuccessfulSolitaire");
    }
}

TEST_F(BoosterStoreTest, AShortBalanceBuysNothingAndAnUnknownOfferIsRefused) {
    // One gem short of the 2300 that offer 4, the pack of 10 Fireworks, costs.
    DataManager::Instance().ChangeGemsCount(2299);
    UIBoosterStore* store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->OnButtonBuyTaped(4);
    // Offers run from 0 to 5, so 6 and -1 lie just outside at either end. The balance would pay
    // for each of the other packs, so a lack of gems does not explain the refusal.
    store->OnButtonBuyTaped(6);
    store->OnButtonBuyTaped(-1);
    EXPECT_EQ(DataManager::Instance().GetGemsCount(), 2299);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Fireworks), 0);
    // Only the opening of the store is reported; a refused purchase adds no event.
    EXPECT_EQ(host->statistics, std::vector<std::string>{"enter_booster_store"});
    EXPECT_NE(TopPanel(), "UISuccessfulSolitaire");
}

} // namespace
