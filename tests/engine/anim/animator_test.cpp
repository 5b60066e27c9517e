/*
 * Checks how an Animator moves between states and calls methods by name on a component of the same
 * object. Each test builds a small state graph, sets parameters, ticks the engine with Run, then
 * reads the current state, the object's scale, the recorded calls or the captured warnings. Times
 * are compared with a tolerance of about one and a half ticks, because transitions and events can
 * be noticed no finer than a frame.
 */
#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Has no behaviour of its own: it is the target on which tests register the methods that animation
// events call.
class Receiver : public Component {};

class AnimatorTest : public AnimFixture {
protected:
    // The base SetUp must run first, since it creates the object these components are added to.
    void SetUp() override {
        AnimFixture::SetUp();
        receiver = go->AddComponent<Receiver>();
        anim = go->AddComponent<Animator>();
    }
    // The panel graph: idle, open on "open", close on "close".
    void BuildPanel() {
        // Added first, so it is the state the animator begins in and returns to when it starts
        // over.
        anim->AddState("Idle", 0);
        // The event sits at the very end of the state (0.25 of 0.25 s). Its name must equal the
        // one registered below character for character, as the method is found by that string.
        anim->AddState("Open", 0.25f).Scale(0.8f, 1, Ease::OutBack).AddEvent(0.25f, "OnOpenAnimationFinshied");
        anim->AddState("Close", 0.2f).Scale(1, 0.8f).AddEvent(0.2f, "OnEventFinish");
        anim->AddAnyStateTransition("Open").OnTrigger("open");
        anim->AddAnyStateTransition("Close").OnTrigger("close");
        receiver->RegisterMethod("OnOpenAnimationFinshied", Record("opened"));
        receiver->RegisterMethod("OnEventFinish", Record("closed"));
    }
    float scale() { return go->transform().localScale().x; }

    Receiver* receiver = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TriggerEntersStateAndEventCallsTheMethodAtItsTime) {
    BuildPanel();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    Run(0.1f);
    anim->SetTrigger("open");
    Run(0.13f);
    EXPECT_EQ(anim->currentStateName(), "Open");
    // About 0.125 s into a 0.25 s state is half way, so the scale has covered
    // EvaluateEase(OutBack, 0.5) of the 0.2 between 0.8 and 1.
    EXPECT_NEAR(scale(), 0.8f + 0.2f * EvaluateEase(Ease::OutBack, 0.5f), 0.01f);
    EXPECT_TRUE(calls.empty());
    Run(0.15f);
    ASSERT_EQ(Names(), (std::vector<std::string>{"opened"}));
    EXPECT_NEAR(calls[0].second, 0.1 + 0.25, 0.015);
    EXPECT_FLOAT_EQ(scale(), 1);
    Run(1.0f);
    EXPECT_EQ(anim->currentStateName(), "Open") << "the trigger was used up";
    EXPECT_EQ(calls.size(), 1u);

    anim->SetTrigger("close");
    Run(0.3f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"opened", "closed"}));
    // The runs so far add up to 0.1 + 0.13 + 0.15 + 1.0 = 1.38 s when "close" is set; the event
    // follows 0.2 s later.
    EXPECT_NEAR(calls[1].second, 1.38 + 0.2, 0.015);
    EXPECT_NEAR(scale(), 0.8f, 1e-4f);
}

TEST_F(AnimatorTest, EventHandlerMayHideOrDestroyThePanel) {
    BuildPanel();
    // Registering the same name again replaces the method from BuildPanel; if both ran, "closed"
    // would be recorded twice.
    receiver->RegisterMethod("OnEventFinish", [this] {
        calls.emplace_back("closed", 0);
        go->SetActive(false);
    });
    anim->SetTrigger("close");
    Run(0.5f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(go->activeSelf());

    // Shown again, it starts over from its default state.
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->SetTrigger("open");
    Run(0.5f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"closed", "opened"}));

    // Taken before the object is destroyed: the raw `anim` would dangle afterwards, while the Ref
    // compares equal to null.
    const Ref<Animator> handle(anim);
    // The destruction is asked for from inside the animator's own event call, so the animator has
    // to cope with its object going away while it is still updating.
    receiver->RegisterMethod("OnEventFinish", [this] { GameObject::Destroy(go); });
    anim->SetTrigger("close");
    Run(0.5f);
    EXPECT_EQ(handle, nullptr);
}

struct StatusCase {
    int status;
    const char* state;
};

TEST_F(AnimatorTest, IntParameterSelectsTheState) {
    anim->AddState("Rest", 0);
    anim->AddState("Show", 1.0f);
    anim->AddState("Hide", 0.5f);
    anim->AddAnyStateTransition("Show").WhenInt("status", 1);
    anim->AddAnyStateTransition("Hide").WhenInt("status", -1);
    anim->AddTransition("Hide", "Rest").AfterExitTime(1.0f);
    // Each case runs 0.6 s. With -1, Hide reaches its end at 0.5 s and exits to Rest, but the
    // parameter still holds, so Hide is entered again and is current at 0.6 s. With 5 no any-state
    // condition matches, so that second Hide runs out and Rest stays.
    const StatusCase cases[] = {{0, "Rest"}, {1, "Show"}, {1, "Show"}, {-1, "Hide"}, {5, "Rest"}, {1, "Show"}};
    for (const auto& c : cases) {
        anim->SetInteger("status", c.status);
        Run(0.6f);
        EXPECT_EQ(anim->GetInteger("status"), c.status);
        EXPECT_EQ(anim->currentStateName(), c.state) << "status " << c.status;
    }
    // Show has now run about 1.6 s of its 1 s length. Were it re-entered while status stays 1, its
    // time would keep falling back towards 0.
    Run(1.0f);
    EXPECT_GT(anim->normalizedTime(), 1.0f) << "a held parameter does not restart the state";
}

TEST_F(AnimatorTest, BoolParameterAndExitTime) {
    anim->AddState("Idle", 0);
    anim->AddState("Send", 0.5f);
    anim->AddTransition("Idle", "Send").WhenBool("send", true);
    // Both conditions must hold. The exit time is a fraction of the state's length, so 1.0 means
    // the full 0.5 s: at 0.4 s Send still plays though the bool is already false, and by 0.6 s it
    // has left.
    anim->AddTransition("Send", "Idle").WhenBool("send", false).AfterExitTime(1.0f);
    anim->SetBool("send", true);
    Run(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Send");
    anim->SetBool("send", false);
    EXPECT_FALSE(anim->GetBool("send"));
    Run(0.3f);
    EXPECT_EQ(anim->currentStateName(), "Send") << "waits for the exit time";
    Run(0.2f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
    BuildPanel();
    anim->SetSpeed(6);
    anim->SetTrigger("open");
    Run(0.05f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"opened"}));
    // Six times the speed brings the event at 0.25 s forward to about 0.042 s, inside the five
    // ticks run.
    EXPECT_NEAR(calls[0].second, 0.25 / 6, 0.015);
    // At speed 0 a state can be entered but its time stands still, so the event of Close at 0.2 s
    // is not reached.
    anim->SetSpeed(0);
    anim->Play("Close");
    Run(1.0f);
    EXPECT_NEAR(anim->normalizedTime(), 0, 1e-6f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    BuildPanel();
    anim->SetTrigger("open");
    Run(0.1f);
    const float s = scale();
    anim->SetEnabled(false);
    Run(1.0f);
    EXPECT_TRUE(calls.empty());
    // Compared exactly, because a disabled animator must not write the scale at all.
    EXPECT_EQ(scale(), s);
    anim->SetEnabled(true);
    EXPECT_EQ(anim->currentStateName(), "Idle") << "switched on again it starts over";
    Run(1.0f);
    EXPECT_TRUE(calls.empty());

    // With this flag set, the 0.1 s played before hiding still counts: 0.2 s more passes the event
    // at 0.25 s. A restart would have left the animator in Idle with no call.
    anim->keepStateOnDisable = true;
    anim->SetTrigger("open");
    Run(0.1f);
    go->SetActive(false);
    Run(1.0f);
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "Open");
    Run(0.2f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"opened"}));
}

TEST_F(AnimatorTest, LoopingStateRaisesItsEventsEveryLoop) {
    anim->AddState("Pulse", 0.5f, true).AddEvent(0, "Begin").AddEvent(0.25f, "Mid");
    receiver->RegisterMethod("Begin", Record("begin"));
    receiver->RegisterMethod("Mid", Record("mid"));
    Run(1.3f);
    // Begin falls at 0, 0.5 and 1.0 s and Mid at 0.25, 0.75 and 1.25 s, all within 1.3 s. An event
    // at time 0 is raised on entry as well as on each new loop.
    EXPECT_EQ(Names(), (std::vector<std::string>{"begin", "mid", "begin", "mid", "begin", "mid"}));
    // Normalized time keeps counting across loops instead of wrapping: 1.3 / 0.5 = 2.6.
    EXPECT_NEAR(anim->normalizedTime(), 2.6f, 0.03f);
}

TEST_F(AnimatorTest, MistakesAreLoggedAndIgnored) {
    BuildPanel();
    anim->AddState("Broken", 0.1f).AddEvent(0.05f, "NoSuchMethod");
    anim->AddAnyStateTransition("Missing").OnTrigger("lost");
    anim->SetTrigger("opne");
    EXPECT_TRUE(Warned("opne"));
    // "open" is already in use as a trigger, so setting it as an integer is refused with a
    // warning.
    anim->SetInteger("open", 3);
    EXPECT_TRUE(Warned("another type"));
    EXPECT_EQ(anim->GetInteger("nothing"), 0);
    anim->SetTrigger("lost");
    anim->Play("Nowhere");
    anim->Play("Broken");
    Run(0.2f);
    EXPECT_TRUE(Warned("Missing"));
    EXPECT_TRUE(Warned("NoSuchMethod"));
    EXPECT_TRUE(Warned("Nowhere"));
    // Neither the transition to an undefined state nor the Play of an unknown one disturbs the
    // state that was validly asked for.
    EXPECT_EQ(anim->currentStateName(), "Broken");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    BuildPanel();
    anim->SetEnabled(false);
    anim->keepStateOnDisable = true;
    anim->SetTrigger("open");
    // No tick runs between setting and resetting, so the trigger is still unconsumed when it is
    // cancelled.
    anim->ResetTrigger("open");
    anim->SetEnabled(true);
    Run(0.5f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

} // namespace
