// The gems treasure box: one chest per showing and one more per watched video, each paying
// 16 to 31 coins once, with the buttons the box's state allows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/SystemNotify.h"
#include "game/liveops/UIGemsTreasueBox.h"
#include "ChestPanelFixture.h"

namespace {

class TreasureBoxTest : public qvtest::ChestPanelFixture {
protected:
    UIGemsTreasueBox* OpenBox() { return Open<UIGemsTreasueBox>(UIPanelType::UIGemsTreasueBox); }
    // Watch, Close and Next as shown, e.g. "-C-".
    static std::string Buttons(const UIGemsTreasueBox& box) {
        // One fixed place per button, so a single comparison also proves that the other buttons
        // are hidden.
        return std::string(Shows(box.objButtonWatch) ? "W" : "-") + (Shows(box.objButtonClose) ? "C" : "-") +
               (Shows(box.objButtonNext) ? "N" : "-");
    }
    static bool Tappable(const UIGemsTreasueBox& box, int i) { return box.buttonsOpenChest[static_cast<size_t>(i)]->interactable(); }
};

TEST_F(TreasureBoxTest, OneChestPaysAfterItsRevealAndThenTheBoxOffersAVideoOrNext) {
    for (const bool videoReady : {true, false}) {
        SCOPED_TRACE(videoReady ? "video ready" : "no video");
        // Each pass starts from a new state; coins won in the first would otherwise break the
        // check for 0 coins in the second.
        Fresh();
        // Set before the box opens and left alone, since it decides which buttons are offered once
        // the chest has paid.
        SystemNotify::isVideoReady = videoReady;
        UIGemsTreasueBox* box = OpenBox();
        EXPECT_EQ(Buttons(*box), "---");
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tappable(*box, i));
        // Three taps with no frame between them: the first takes chest 1, and neither another
        // chest nor the same one again may count. The isChestOpened checks below confirm which one
        // opened.
        box->OnButtonChestOpenTaped(1);
        box->OnButtonChestOpenTaped(0);
        box->OnButtonChestOpenTaped(1);
        RunFor(2.7f);
        EXPECT_EQ(Coins(), 0) << "the coins come 2.8 s after the tap";
        EXPECT_TRUE(Shows(box->transformGemsToAdd));
        // Brings the time since the tap to 2.9 s, just past the payment at 2.8 s.
        RunFor(0.2f);
        const int won = Coins();
        EXPECT_GE(won, 16);
        EXPECT_LE(won, 31);
        EXPECT_EQ(box->textGemsAddCount->text(), "+" + std::to_string(won));
        EXPECT_FALSE(Shows(box->transformGemsToAdd));
        EXPECT_EQ(Buttons(*box), videoReady ? "WC-" : "--N");
        // Three more seconds would be long enough for a second chest to pay, so an unchanged sum
        // means the tap was refused.
        box->OnButtonChestOpenTaped(0);
        RunFor(3);
        EXPECT_EQ(Coins(), won) << "no second chest without a video";
        EXPECT_TRUE(box->isChestOpened[1]);
        EXPECT_FALSE(box->isChestOpened[0]);
    }
}

TEST_F(TreasureBoxTest, EachWatchedVideoOpensOneMoreChestUntilAllThreeAreOpen) {
    SystemNotify::isVideoReady = true;
    UIGemsTreasueBox* box = OpenBox();
    std::set<int> paid;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("chest " + std::to_string(i));
        // The first chest comes with the showing. Each further one needs a finished video, which
        // hides the buttons again and frees the chests still closed.
        if (i > 0) {
            box->VideoFinished();
            EXPECT_EQ(Buttons(*box), "---");
            EXPECT_FALSE(Tappable(*box, i - 1)) << "an open chest stays open";
            EXPECT_TRUE(Tappable(*box, i));
        }
        box->OnButtonChestOpenTaped(i);
        RunFor(2.9f);
        // Coins add up over the chests, so the sum before this one is taken off to get what it
        // paid.
        const int won = Coins() - total;
        EXPECT_GE(won, 16);
        EXPECT_LE(won, 31);
        total = Coins();
    }
    // A video is still ready, but no chest is left to open, so Close stands alone.
    EXPECT_EQ(Buttons(*box), "-C-");
    box->OnButtonChestOpenTaped(0);
    RunFor(3);
    EXPECT_EQ(Coins(), total);
}

TEST_F(TreasureBoxTest, ClosingBeforeTheCoinsArriveStillPaysThemOnce) {
    UIGemsTreasueBox* box = OpenBox();
    box->OnButtonChestOpenTaped(2);
    RunFor(1.0f);
    // Closed 1 s after the tap, well before the coins are due at 2.8 s. No frame runs before the
    // coins are read, so closing itself must pay them.
    UIManager::Instance().ClosePanel();
    const int won = Coins();
    EXPECT_GE(won, 16);
    // Passes the moment of the original payment, which must not add the coins a second time.
    RunFor(3);
    EXPECT_EQ(Coins(), won);
    box = OpenBox();
    EXPECT_EQ(Buttons(*box), "---") << "a new showing starts afresh";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tappable(*box, i));
}

} // namespace
