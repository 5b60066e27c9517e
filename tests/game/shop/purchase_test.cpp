// The purchase catalogue's dispatch against the requests the game made: a report grants only
// what was asked for, once.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Prefs.h"
#include "game/app/PurchaseLedger.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/UIStarterPack.h"

namespace {

using Item = InAppPurchaseItem;

// Needs nothing beyond the shop fixture: its scripted host answers buy codes, and Report sends a
// purchase report without a request.
class PurchaseTest : public qvtest::ShopFixture {};

TEST_F(PurchaseTest, ARequestIsPendingBeforeTheHostIsAsked) {
    // Starts at -1, which is no count, so a host that was never called could not be mistaken for
    // one that found nothing pending.
    int pendingWhenAsked = -1;
    host->OnCode(BuyCode(9), {});
    // The host hears of the request only after the game has stored it.
    struct Probe : engine::IHost {
        int* seen;
        explicit Probe(int* s) : seen(s) {}
        // Reads the ledger from inside the host call, the one moment that tells whether the
        // request was stored before or after the host was asked.
        void SaveParam(int) override { *seen = PurchaseLedger::Pending(9); }
        void SendStatistics(const std::string&) override {}
    };
    qorvane::Game::SetHost(std::make_shared<Probe>(&pendingWhenAsked));
    SystemPorting::BuyItem(Item::start_pack);
    EXPECT_EQ(pendingWhenAsked, 1);
    // The pending count also lies in the preferences under the item's number, so it does not live
    // in memory alone.
    EXPECT_EQ(engine::Prefs::Get().GetInt("purchase_pending_9"), 1);
}

TEST_F(PurchaseTest, AReportGrantsOnlyAgainstAPendingRequestOfItsNumber) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int coins;
        bool bonus;
    };
    const std::vector<Case> cases = {
        {"asked and reported", [this] { Buy(Item::coins); }, 200, true},
        {"reported twice",
         [this] {
             // Buy makes the request and has it reported, which uses up the one pending entry; the
             // second report then finds none, and the total stays at 200.
             Buy(Item::coins);
             Report("1");
         },
         200, true},
        {"never asked", [this] { Report("3"); }, 0, false},
        {"asked for another item",
         [this] {
             // The empty reply list leaves the request for item 2 unanswered. The report that
             // follows names item 3, and a request pending under another number does not cover it.
             host->OnCode(BuyCode(2), {});
             SystemPorting::BuyItem(Item{2});
             Report("3");
         },
         0, false},
        {"two asked, two reported",
         [this] {
             // Requests are counted, not just flagged: two requests allow two grants of 200, 400
             // in all.
             Buy(Item::coins);
             Buy(Item::coins);
         },
         400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ledger and the bought flag are stored, so each case has to begin without those of
        // the case before.
        FreshProcess();
        c.act();
        EXPECT_EQ(CoinsGained(), c.coins);
        EXPECT_EQ(NextPurchase::HasBought(), c.bonus) << "the bonus follows the grant, never a refused report";
        // Looks at item 1 alone; in the row that asks for item 2, nothing answers that request.
        EXPECT_EQ(PurchaseLedger::Pending(1), 0);
    }
}

TEST_F(PurchaseTest, ARefusedReportIsLoggedAndOpensNothing) {
    Report("9");
    EXPECT_TRUE(Logged("item 9 (start_pack) without a pending request"));
    // The refusal comes before any part of the grant, so no panel opens and the pack's bought flag
    // stays 0.
    EXPECT_TRUE(Panels().OpenPanels().empty());
    EXPECT_EQ(engine::Prefs::Get().GetInt(UIStarterPack::kBoughtKey), 0);
}

TEST_F(PurchaseTest, NumbersOutsideTheCatalogueAreNeitherAskedNorGranted) {
    // The braces turn a bare number into the enum type even where no item has it. 31 and 0 lie
    // just outside the range on either side, and neither may reach the host.
    SystemPorting::BuyItem(Item{31});
    SystemPorting::BuyItem(Item{0});
    EXPECT_TRUE(host->codes.empty());
    // The same two numbers arrive as reports, along with a text that is no number at all.
    for (const char* arg : {"0", "31", "abc"}) {
        SCOPED_TRACE(arg);
        Report(arg);
        EXPECT_EQ(CoinsGained(), 0);
        EXPECT_FALSE(NextPurchase::HasBought());
    }
}

TEST_F(PurchaseTest, ACalledOffRequestIsWithdrawnSoNoLaterReportCanClaimIt) {
    struct Case {
        const char* what;
        int calledOff;    // requests of item 1 the phone calls off
        int bought;       // requests of item 1 the phone confirms
        int strayReports; // reports of item 1 nobody asked for, after those
        int coins;
        const char* logged;
    };
    // In the last row the first request is withdrawn and the second pays 200, so the stray report
    // finds nothing pending and the total stays at 200.
    const Case cases[] = {
        {"asked, called off, then a stray report", 1, 0, 1, 0, "called off; its request is withdrawn"},
        {"called off with nothing asked", 0, 0, 0, 0, "called off without a pending request"},
        {"one called off, one bought, then a stray report", 1, 1, 1, 200, "without a pending request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProcess();
        // Scripts the host to answer the buy code of item 1 with a cancellation, so the Buy calls
        // below are requests that get called off.
        host->OnCode(BuyCode(1), {{"SystemNotify", "NotifyItemCancelled", "1"}});
        for (int i = 0; i < c.calledOff; ++i) Buy(Item::coins);
        // Without a request there is no reply to trigger, so the cancellation is sent by hand and
        // given a frame to arrive.
        if (c.calledOff == 0) {
            engine::HostMessages::SendMessage("SystemNotify", "NotifyItemCancelled", "1");
            Frames(1);
        }
        // Replaces the scripted reply for the same code: from here on, requests for item 1 are
        // confirmed.
        host->OnCode(BuyCode(1), {{"SystemNotify", "NotifyItemBought", "1"}});
        for (int i = 0; i < c.bought; ++i) Buy(Item::coins);
        for (int i = 0; i < c.strayReports; ++i) Report("1");
        EXPECT_EQ(CoinsGained(), c.coins);
        EXPECT_EQ(NextPurchase::HasBought(), c.coins > 0);
        EXPECT_EQ(PurchaseLedger::Pending(1), 0);
        EXPECT_TRUE(Logged(c.logged));
    }
}

TEST_F(PurchaseTest, EachItemRunsItsRowOfTheDispatch) {
    struct Row {
        int item;
        int coins;
        // Tells whether the general purchase panel opens; the rows with false grant their item
        // without it.
        bool confirmed;
        UIPanelType offerPanel;
    };
    // Marks rows without an offer panel. UITips serves because no row here has it as its offer.
    const UIPanelType none = UIPanelType::UITips;
    // Items 15, 17 to 20, 23 to 25 and 27 to 29 have no row here.
    const std::vector<Row> rows = {
        {1, 200, true, none},   {2, 1000, true, none}, {3, 2000, true, none}, {4, 5000, true, none},
        {5, 10000, true, none}, {6, 20000, true, none}, {7, 0, false, UIPanelType::UIIncomeOffer},
        {8, 0, false, UIPanelType::UIIdleCashOffer}, {9, 2400, false, UIPanelType::UIStartPack},
        {10, 0, false, none}, {11, 1000, false, UIPanelType::UIPremiumDelibery},
        {12, 300, false, UIPanelType::UIDailyDelivery}, {13, 2400, false, UIPanelType::UIHolidayOffer},
        {14, 200, false, none}, {16, 100, true, none}, {21, 10000, true, none}, {22, 500, true, none},
        {26, 10000, true, none}, {30, 0, true, none},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("item " + std::to_string(r.item));
        FreshProcess();
        // Opened before the purchase, so that its closing can be seen afterwards.
        if (r.offerPanel != none) Panels().OpenPanel(r.offerPanel);
        Buy(static_cast<Item>(r.item));
        EXPECT_EQ(CoinsGained(), r.coins);
        // Holds for items that pay no coins too, such as 7, 10 and 30: having bought does not
        // depend on the coins.
        EXPECT_TRUE(NextPurchase::HasBought());
        EXPECT_EQ(IsOpen(UIPanelType::UIPurchaseSuccessful), r.confirmed);
        if (r.offerPanel != none) EXPECT_FALSE(IsOpen(r.offerPanel)) << "the offer's panel closes";
    }
}

} // namespace
