/*
 * Exercises SandboxHost from the game's side: a test sends a numeric code with SaveParam, taps the
 * host's screen if one opens, and reads which messages reached a receiver object. Headless mode
 * answers without drawing; Overlay mode shows one screen at a time and answers when the player
 * acts. The receiver must carry the name SandboxHost::kReceiver, since messages find it by that
 * name. Messages and screen changes need frames to pass, so tests run some frames before they
 * look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/SandboxAdvert.h"
#include "desktop/SandboxHost.h"
#include "desktop/SandboxOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

struct Message {
    std::string method, arg;
    bool operator==(const Message&) const = default;
};

// Lets a failed comparison print the messages as name(argument) instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Message& m) { return os << m.method << "(" << m.arg << ")"; }

// Stands where the game's receiver stands, recording what reaches it.
class Receiver : public Component {
public:
    std::vector<Message> got;
    // Everything but the video-ready report, which arrives on its own.
    std::vector<Message> answers() const {
        std::vector<Message> out;
        for (const Message& m : got)
            if (m.method != "NotifyVideoReady") out.push_back(m);
        return out;
    }

protected:
    void Awake() override {
        for (const char* m :
             {"NotifyVideoReady", "NotifyVideoWatched", "NotifyItemBought", "NotifyItemCancelled", "NotifyOnResume"}) {
            const std::string name = m;
            RegisterMethod(name, [this, name](const std::string& arg) { got.push_back({name, arg}); });
        }
    }
};

// Each test starts its own host in the mode that it needs; SetUp makes only the receiver.
class SandboxHostTest : public qvtest::GameFixture {
protected:
    std::shared_ptr<SandboxHost> host;
    Receiver* receiver = nullptr;
    std::vector<std::string> opened;

    void SetUp() override {
        GameFixture::SetUp();
        // Sorting layers and input are shared state, so what an earlier test left is cleared.
        SortingLayers::Reset();
        Input::Reset();
        // Records the address and returns true, as if the page had opened, so no browser starts.
        Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        receiver = GameObject::Create(SandboxHost::kReceiver)->AddComponent<Receiver>();
    }
    void TearDown() override {
        host.reset();
        GameFixture::TearDown();
    }
    void Start(SandboxHost::Mode mode) { host = std::make_shared<SandboxHost>(mode); }

    GameObject* Overlay() const { return host->overlay(); }
    // The path is taken from the open host screen; null when none is open.
    GameObject* Find(const std::string& path) const {
        GameObject* o = Overlay();
        return o ? o->FindChild(path) : nullptr;
    }
    Vec2 CentreOf(GameObject* obj) const {
        const Rect r = obj->transform().WorldRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Down and up fall in separate frames, so each is handled as its own input step.
    void Tap(Vec2 p) {
        Input::FeedPointerDown(p);
        Frames(1);
        Input::FeedPointerUp(p);
        Frames(1);
    }
    // Goes through pointer input at the button's place, so what lies on top or is not interactable
    // matters, unlike with a direct Press.
    void TapButton(const std::string& path) {
        GameObject* b = Find(path);
        ASSERT_NE(b, nullptr) << path;
        Tap(CentreOf(b));
    }
};

TEST_F(SandboxHostTest, TellsTheGameAVideoIsReadyOnceItsReceiverExists) {
    // The receiver from SetUp is removed so that the host starts with nobody to tell. The whole
    // record is compared, so the ready report must come once and not once for each waiting frame.
    GameObject::DestroyImmediate(receiver->gameObject());
    Start(SandboxHost::Mode::Overlay);
    Frames(5);
    receiver = GameObject::Create(SandboxHost::kReceiver)->AddComponent<Receiver>();
    Frames(5);
    EXPECT_EQ(receiver->got, (std::vector<Message>{{"NotifyVideoReady", "1"}}));
}

// Headless, every code is answered at once and nothing is drawn.
TEST_F(SandboxHostTest, HeadlessAnswersEveryCodeAtOnce) {
    struct Case {
        int code;
        std::vector<Message> answer;
    };
    // Codes 51 to 80 buy item code - 50: 64 gives item 14. The codes with an empty answer must
    // leave the game untouched, without a message, a screen or a toast.
    const Case cases[] = {
        {8, {{"NotifyVideoWatched", ""}}},
        {51, {{"NotifyItemBought", "1"}}},
        {64, {{"NotifyItemBought", "14"}}},
        {80, {{"NotifyItemBought", "30"}}},
        {50, {}},    // item 0 does not exist
        {81, {}},    // nor does item 31
        {1, {}},     {3, {}},     {7, {}},     {9, {}},     {10, {}},    {30, {}},
        {20007, {}}, {30007, {}}, {40007, {}}, {0, {}},     {12345, {}},
    };
    Start(SandboxHost::Mode::Headless);
    Frames(2);
    for (const Case& c : cases) {
        receiver->got.clear();
        host->SaveParam(c.code);
        Frames(1);
        EXPECT_EQ(receiver->answers(), c.answer) << "code " << c.code;
        EXPECT_EQ(Overlay(), nullptr) << "code " << c.code;
        EXPECT_EQ(GameObject::Find("SandboxToast"), nullptr) << "code " << c.code;
    }
    EXPECT_TRUE(opened.empty()) << "a headless run opens no browser";
    EXPECT_FALSE(Engine::Get().QuitRequested());
    // Sent last and outside the table, since the quit request it raises would break the check
    // above.
    host->SaveParam(2);
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

TEST_F(SandboxHostTest, LogsStatisticsAndLevelReports) {
    Start(SandboxHost::Mode::Overlay);
    host->SendStatistics("video_free_gems");
    // The newline and the byte 0x01 must each be logged as a question mark; the length 10 also
    // takes in the literal's closing null.
    host->SendStatistics(std::string("bad\nname\x01", 10));
    // The ten-thousands tell the event and the rest the level: 20012 is level 12 entered, 30012
    // won, 40012 failed.
    host->SaveParam(20012);
    host->SaveParam(30012);
    host->SaveParam(40012);
    EXPECT_TRUE(Logged("statistics video_free_gems"));
    EXPECT_TRUE(Logged("statistics bad?name?"));
    EXPECT_TRUE(Logged("level 12 entered"));
    EXPECT_TRUE(Logged("level 12 won"));
    EXPECT_TRUE(Logged("level 12 failed"));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(SandboxHostTest, RewardedVideoIsReportedWhenClosedAfterItsCountdown) {
    Start(SandboxHost::Mode::Overlay);
    Frames(2);
    receiver->got.clear();
    host->SaveParam(8);
    Frames(1);
    ASSERT_NE(Overlay(), nullptr);
    const Canvas* canvas = Overlay()->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingLayerName(), SortingLayers::Table().back());
    EXPECT_EQ(canvas->sortingOrder(), SandboxOverlay::kSortingOrder);
    auto* close = Find("panel/Close")->GetComponent<Button>();
    EXPECT_FALSE(close->interactable()) << "no closing for the reward before the countdown ends";

    // At 2.5 s the countdown still runs and the tap on Close does nothing; one more second takes
    // it past its end, and only then does closing report the video.
    RunFor(2.5f);
    TapButton("panel/Close");
    EXPECT_TRUE(receiver->answers().empty());
    RunFor(1.0f);
    EXPECT_TRUE(close->interactable());
    EXPECT_FALSE(Find("panel/Skip")->activeSelf());
    EXPECT_EQ(Find("panel/text")->GetComponent<Text>()->text(), "Sponsored video");

    TapButton("panel/Close");
    // The closing animation ends within half a second, after which overlay and object are both
    // gone.
    RunFor(0.5f);
    EXPECT_EQ(receiver->answers(), (std::vector<Message>{{"NotifyVideoWatched", ""}}));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(GameObject::Find("SandboxVideo"), nullptr);
}

TEST_F(SandboxHostTest, RewardedVideoClosedEarlyReportsNothing) {
    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(8);
    RunFor(1.0f);
    TapButton("panel/Skip");
    // Waits well past the countdown, so a reward still pending from the skipped advert would show.
    RunFor(5.0f);
    EXPECT_TRUE(receiver->answers().empty());
    EXPECT_EQ(GameObject::Find("SandboxVideo"), nullptr);

    // The next request plays a fresh advert.
    host->SaveParam(8);
    Frames(1);
    ASSERT_NE(Overlay(), nullptr);
    // A resumed countdown would be short of the second already played; more than 2.9 s left shows
    // that it starts over.
    EXPECT_GT(Overlay()->GetComponent<SandboxAdvert>()->remaining(), 2.9f);
}

TEST_F(SandboxHostTest, PurchaseIsReportedBoughtOnBuyAndCancelledOnCancel) {
    struct Case {
        int item;
        const char* button;
        std::vector<Message> answer;
    };
    const Case cases[] = {
        {3, "Buy", {{"NotifyItemBought", "3"}}},
        {30, "Buy", {{"NotifyItemBought", "30"}}},
        {22, "Cancel", {{"NotifyItemCancelled", "22"}}},
    };
    Start(SandboxHost::Mode::Overlay);
    for (const Case& c : cases) {
        receiver->got.clear();
        host->SaveParam(SandboxHost::kBuyBase + c.item);
        // Gives the panel time to open fully before its button's position is read.
        Frames(20);
        ASSERT_NE(Overlay(), nullptr) << c.item;
        bool named = false;
        for (Text* t : Overlay()->GetComponentsInChildren<Text>())
            named = named || t->text() == "Sandbox purchase: item " + std::to_string(c.item);
        EXPECT_TRUE(named) << c.item;
        TapButton(std::string("panel/") + c.button);
        RunFor(0.5f);
        EXPECT_EQ(receiver->answers(), c.answer) << c.item << " " << c.button;
        EXPECT_EQ(GameObject::Find("SandboxPurchase"), nullptr) << c.item;
    }
}

TEST_F(SandboxHostTest, OutOfRangePurchaseIsNotAnswered) {
    Start(SandboxHost::Mode::Overlay);
    for (int code : {SandboxHost::kBuyBase + 0, SandboxHost::kBuyBase + 31}) {
        host->SaveParam(code);
        Frames(2);
        EXPECT_EQ(Overlay(), nullptr) << code;
        EXPECT_TRUE(receiver->answers().empty()) << code;
    }
}

TEST_F(SandboxHostTest, OverlayTakesEveryTapMeantForTheGame) {
    // A high game canvas with a button over the whole 720 by 1280 screen, the hardest case for the
    // overlay to cover.
    GameObject* game = GameObject::Create("GameCanvas");
    auto* canvas = game->AddComponent<Canvas>();
    canvas->SetSortingLayerName("Top");
    canvas->SetSortingOrder(1000);
    GameObject* buttonObj = GameObject::Create("play", game);
    buttonObj->transform().SetSize({720, 1280});
    buttonObj->AddComponent<Image>()->SetSprite("button_primary");
    int clicks = 0;
    buttonObj->AddComponent<Button>()->onClick.Add(engine::noOwner, [&] { ++clicks; });

    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(SandboxHost::kBuyBase + 5);
    Frames(20);
    Tap({0, -560});  // on the mask below the panel
    Tap({0, 0});     // on the panel's body
    EXPECT_EQ(clicks, 0);
    TapButton("panel/Cancel");
    RunFor(0.5f);
    // The same point now reaches the button, which proves that the overlay, not the test's setup,
    // held the earlier taps back.
    Tap({0, -560});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SandboxHostTest, OneHostScreenAtATime) {
    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(8);
    Frames(1);
    GameObject* video = Overlay();
    // While the video is open, the second video and the exit are dropped without a word, but the
    // purchase is answered as cancelled.
    host->SaveParam(8);
    host->SaveParam(SandboxHost::kBuyBase + 1);
    host->SaveParam(2);
    Frames(1);
    EXPECT_EQ(Overlay(), video);
    EXPECT_EQ(GameObject::Find("SandboxPurchase"), nullptr);
    EXPECT_EQ(GameObject::Find("SandboxExit"), nullptr);
    EXPECT_EQ(receiver->answers(), (std::vector<Message>{{"NotifyItemCancelled", "1"}}))
        << "a refused purchase is not left waiting in the game";

    // A closing screen makes room at once, while it is still shrinking away.
    TapButton("panel/Skip");
    host->SaveParam(SandboxHost::kBuyBase + 1);
    Frames(1);
    EXPECT_NE(GameObject::Find("SandboxPurchase"), nullptr);
}

TEST_F(SandboxHostTest, ExitDialogQuitsOnYesOnly) {
    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(2);
    Frames(20);
    TapButton("panel/No");
    RunFor(0.5f);
    EXPECT_FALSE(Engine::Get().QuitRequested());
    EXPECT_EQ(Overlay(), nullptr);

    host->SaveParam(2);
    Frames(20);
    // Yes raises the quit request with the tap, so no closing time is waited for.
    TapButton("panel/Yes");
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

TEST_F(SandboxHostTest, BriefAdvertsCloseThemselvesOrAtATap) {
    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(3);
    Frames(1);
    ASSERT_NE(Overlay(), nullptr);
    RunFor(SandboxAdvert::kBriefSeconds + 0.5f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(GameObject::Find("SandboxAdvert"), nullptr);

    host->SaveParam(9);
    Frames(20);
    ASSERT_NE(Overlay(), nullptr);
    // The tap lands on the mask outside the panel, which is enough to close a brief advert.
    Tap({0, -560});
    RunFor(0.5f);
    EXPECT_EQ(GameObject::Find("SandboxAdvert"), nullptr);
    EXPECT_TRUE(receiver->answers().empty());
}

TEST_F(SandboxHostTest, StorePagesOpenAndToastsLetTapsThrough) {
    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(30);
    host->SaveParam(7);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], SandboxHost::StorePage());
    EXPECT_NE(opened[0].find(SandboxHost::kPackage), std::string::npos);
    // rfind with start 0 can match only at the front, so this asks whether the address begins so.
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);

    // False stands for a page that could not be opened, which the host answers with a toast.
    Platform::SetUrlOpener([](const std::string&) { return false; });
    host->SaveParam(30);
    Frames(1);
    EXPECT_NE(GameObject::Find("SandboxToast"), nullptr) << "a page that cannot open is said so";
    RunFor(3.0f);
    EXPECT_EQ(GameObject::Find("SandboxToast"), nullptr);

    for (int code : {1, 10}) {
        host->SaveParam(code);
        Frames(1);
        GameObject* toast = GameObject::Find("SandboxToast");
        ASSERT_NE(toast, nullptr) << code;
        for (Graphic* g : toast->GetComponentsInChildren<Graphic>()) EXPECT_FALSE(g->raycastTarget()) << code;
        EXPECT_EQ(Overlay(), nullptr);
        // The toast must run out here, or the next code's lookup would find the old one.
        RunFor(3.0f);
    }
}

TEST_F(SandboxHostTest, ResumeReportsWholeSecondsAwayOnTheDeviceClock) {
    auto clock = std::make_shared<FakeDeviceClock>();
    DeviceClock::Set(clock);
    Start(SandboxHost::Mode::Overlay);
    Frames(2);

    host->OnResume(); // never paused: nothing to report
    host->OnPause();
    clock->Advance(125.7);
    host->OnResume();
    host->OnPause();
    clock->Advance(-30); // the clock was set back while away
    host->OnResume();
    Frames(1);
    // 125.7 s away is cut to 125, and the -30 s of a clock set back becomes 0 and not a negative
    // time.
    EXPECT_EQ(receiver->answers(), (std::vector<Message>{{"NotifyOnResume", "125"}, {"NotifyOnResume", "0"}}));
}

TEST_F(SandboxHostTest, AnAdvertOutlivingItsHostClosesQuietly) {
    Start(SandboxHost::Mode::Overlay);
    host->SaveParam(8);
    RunFor(3.5f);
    // Taken while the host lives, since the host hands out the overlay. The 3.5 s above end the
    // countdown, so closing earns the reward, and the report must arrive without the host.
    auto* ad = host->overlay()->GetComponent<SandboxAdvert>();
    host.reset();
    ad->Close();
    RunFor(0.5f);
    EXPECT_EQ(receiver->answers(), (std::vector<Message>{{"NotifyVideoWatched", ""}}));
}

} // namespace
