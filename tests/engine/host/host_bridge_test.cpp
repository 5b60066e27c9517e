/*
 * Tests the traffic between the game and its host in both directions. Calls on qorvane::Game reach
 * a ScriptedHost at once, while messages back to the game are queued and delivered to a named
 * object's registered methods when a frame runs. Receiver stands in for the game's listener and
 * records what arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/host/Game.h"
#include "engine/host/HostMessages.h"
#include "engine/host/ScriptedHost.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Receiver : public Component {
public:
    std::vector<std::string> got;
    Receiver() {
        RegisterMethod("NotifyVideoWatched", [this](const std::string&) { got.push_back("watched"); });
        RegisterMethod("NotifyItemBought", [this](const std::string& a) { got.push_back("bought " + a); });
    }
};

class HostBridge : public qvtest::EngineFixture {
protected:
    // Shared with qorvane::Game, so the test can still read the recorded codes and statistics
    // while the game uses the host.
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    void SetUp() override {
        EngineFixture::SetUp();
        qorvane::Game::SetHost(host);
    }
    void TearDown() override {
        // The host is global state, so it is taken away again before the engine is torn down.
        qorvane::Game::SetHost(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(HostBridge, CodesReachTheHostAndRepliesArriveNextFrameOnMainThread) {
    auto* r = GameObject::Create("SystemNotify")->AddComponent<Receiver>();
    // Scripts the reply: when code 8 arrives, the host sends NotifyVideoWatched to the object
    // named SystemNotify.
    host->OnCode(8, {{"SystemNotify", "NotifyVideoWatched", ""}});
    qorvane::Game::saveParam(8);
    qorvane::Game::sendStatistics("progress0");
    EXPECT_EQ(host->codes, std::vector<int>{8});
    EXPECT_EQ(host->statistics, std::vector<std::string>{"progress0"});
    EXPECT_TRUE(r->got.empty()); // never inside the call
    Frames(1);
    EXPECT_EQ(r->got, std::vector<std::string>{"watched"});
}

TEST_F(HostBridge, MessagesFromAnotherThreadAreDeliveredOnTheFrame) {
    auto* r = GameObject::Create("SystemNotify")->AddComponent<Receiver>();
    std::thread t([] { HostMessages::SendMessage("SystemNotify", "NotifyItemBought", "12"); });
    // Joining first makes sure the message is queued before the frame that should deliver it.
    t.join();
    Frames(1);
    EXPECT_EQ(r->got, std::vector<std::string>{"bought 12"});
}

TEST_F(HostBridge, LateMessageToAClosedReceiverFindsNothing) {
    GameObject* go = GameObject::Create("SystemNotify");
    go->AddComponent<Receiver>();
    GameObject::Destroy(go);
    Frames(1);
    HostMessages::SendMessage("SystemNotify", "NotifyItemBought", "3");
    Frames(1); // dropped with a log line, never a dangling call
    // Deliver skips the queue and reports directly that no receiver was found.
    EXPECT_FALSE(HostMessages::Deliver("SystemNotify", "NotifyItemBought", "3"));
}

} // namespace
