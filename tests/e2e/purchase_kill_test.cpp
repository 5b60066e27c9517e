// A purchase in the real game on its own data folder: asked for, reported by the phone, and
// the game killed at each durable write step from the request on, then started again, where
// the phone reports the purchase once more (as a store does with a purchase it does not know
// to be delivered). The starter pack is always granted once or not at all, never in part, and
// a repeated report grants nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>

#include "GameInChild.h"
#include "engine/core/Log.h"
#include "engine/host/Game.h"
#include "engine/host/HostMessages.h"
#include "engine/host/IHost.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/PurchaseLedger.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/StarterPackIcon.h"
#include "support/TempDir.h"

namespace {

constexpr int kItem = static_cast<int>(InAppPurchaseItem::start_pack);

// The phone: it confirms each purchase at once, while the game is still asking.
class ConfirmingHost final : public engine::IHost {
public:
    void SaveParam(int code) override {
        if (code == SystemPorting::ANDROID_MSG_BUY_ITEM1 - 1 + kItem) Report();
    }
    void SendStatistics(const std::string&) override {}
    static void Report() { engine::HostMessages::Deliver("SystemNotify", "NotifyItemBought", std::to_string(kItem)); }
};

void UseConfirmingHost() {
    SystemNotify::Create();
    qorvane::Game::SetHost(std::make_shared<ConfirmingHost>());
}

void LogState(const char* when) {
    std::ostringstream out;
    out << when << " coins " << DataManager::Instance().GetCoinsCount() << " pack "
        << engine::Prefs::Get().GetInt(StarterPackIcon::kBoughtKey) << " bonus " << NextPurchase::HasBought() << " boosts "
        << BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_50X, BOOSTER_TIME::BOOSTER_TIME_1H)
        << " pending " << PurchaseLedger::Pending(kItem);
    engine::Log::Info(out.str());
}

struct State {
    int coins = -1, pack = -1, bonus = -1, boosts = -1, pending = -1;
};

State Read(const std::string& log, const std::string& when) {
    State s;
    const size_t at = log.rfind(when + " coins ");
    if (at == std::string::npos) return s;
    std::istringstream in(log.substr(at + when.size()));
    std::string word;
    in >> word >> s.coins >> word >> s.pack >> word >> s.bonus >> word >> s.boosts >> word >> s.pending;
    return s;
}

// The first run: killed at the killAt-th durable write step after the purchase starts (0: not).
qvtest::ChildEnd Purchase(const std::filesystem::path& dir, int killAt, bool reportAgain) {
    return qvtest::RunGameKilledAtWriteStep(dir, 5, 0, [killAt, reportAgain] {
        UseConfirmingHost();
        LogState("before");
        if (killAt > 0) qvtest::g_killAtWriteStep = qvtest::g_writeSteps + killAt;
        SystemPorting::BuyItem(InAppPurchaseItem::start_pack);
        if (reportAgain) ConfirmingHost::Report();
        engine::Prefs::Get().Flush();
        LogState("after");
    });
}

// The next start, where the phone reports the purchase again.
qvtest::ChildEnd Restart(const std::filesystem::path& dir) {
    return qvtest::RunGameKilledAtWriteStep(dir, 5, 0, [] {
        UseConfirmingHost();
        ConfirmingHost::Report();
        engine::Prefs::Get().Flush();
        LogState("restarted");
    });
}

TEST(PurchaseKilled, AReportedPurchaseIsGrantedOnceWithItsBonusAndARepeatGrantsNothing) {
    qvtest::TempDir dir;
    const qvtest::ChildEnd run = Purchase(dir.path(), 0, true);
    ASSERT_TRUE(run.exited && run.code == 0) << run.log;
    const State before = Read(run.log, "before"), after = Read(run.log, "after");
    EXPECT_EQ(after.coins - before.coins, 2400);
    EXPECT_EQ(after.pack, 1);
    EXPECT_EQ(after.bonus, 1);
    EXPECT_EQ(after.boosts, 1);
    EXPECT_EQ(after.pending, 0);
    EXPECT_NE(run.log.find("without a pending request"), std::string::npos) << "the repeat is logged";
}

TEST(PurchaseKilled, AtEveryWriteStepThePackIsGrantedWholeOrNotAtAllAndNeverTwice) {
    int step = 1;
    int granted = 0;
    for (;; ++step) {
        qvtest::TempDir dir;
        const qvtest::ChildEnd killed = Purchase(dir.path(), step, false);
        if (killed.exited) break; // the purchase has fewer steps
        ASSERT_EQ(killed.signal, SIGKILL) << killed.log;
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const State before = Read(killed.log, "before");
        const qvtest::ChildEnd next = Restart(dir.path());
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        const State s = Read(next.log, "restarted");
        const int gained = s.coins - before.coins;
        EXPECT_TRUE(gained == 0 || gained == 2400) << gained;
        const int whole = gained == 2400 ? 1 : 0;
        granted += whole;
        EXPECT_EQ(s.pack, whole);
        EXPECT_EQ(s.boosts, whole);
        EXPECT_EQ(s.bonus, whole);
        EXPECT_EQ(s.pending, 0);
        ASSERT_LT(step, 200) << "the purchase never ends";
    }
    EXPECT_GT(step, 3) << "the request and the grant are each made durable";
    EXPECT_GT(granted, 0) << "a request stored before the kill is granted at the next report";
}

} // namespace
