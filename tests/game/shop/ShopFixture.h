#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/host/Game.h"
#include "engine/host/HostMessages.h"
#include "engine/host/ScriptedHost.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/shop/ShopTemplates.h"
#include "support/GameFixture.h"

namespace qvtest {

// A fresh install with the shop's panels, the game clock (its configuration request never
// answers, so the clock runs on device time until a test gives it server time), the host
// receiver and a scripted phone that confirms every purchase it is asked for.
class ShopFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>());
        engine::HttpSettings::SetServer("http://game.test");
        engine::Http::InstallFake().Script(std::string(TimeManager::kConfigPath), engine::HttpResponse::Success(200, ""),
                                           engine::FakeHttpClient::kNever);
        AppTemplates::Register();
        ShopTemplates::Register();
        FreshProcess();
    }

    void FreshProcess() {
        GameFixture::FreshProcess();
        host = std::make_shared<engine::ScriptedHost>();
        for (int item = kFirstPurchaseItem; item <= kLastPurchaseItem; ++item)
            host->OnCode(BuyCode(item), {{"SystemNotify", "NotifyItemBought", std::to_string(item)}});
        qorvane::Game::SetHost(host);
        engine::GameObject::Create(UIManager::kRootName);
        TimeManager::CreatTimeManager();
        SystemNotify::Create();
        coinsAtStart = Data().GetCoinsCount();
        log.Clear();
    }

    static int BuyCode(int item) { return SystemPorting::ANDROID_MSG_BUY_ITEM1 - 1 + item; }
    static DataManager& Data() { return DataManager::Instance(); }
    static UIManager& Panels() { return UIManager::Instance(); }
    static TimeManager& Clock() { return *TimeManager::Instance(); }

    // The player asks for the item and the phone confirms it.
    void Buy(InAppPurchaseItem item) {
        SystemPorting::BuyItem(item);
        Frames(1);
    }
    // The phone reports a purchase, asked for or not.
    void Report(const std::string& item) {
        engine::HostMessages::SendMessage("SystemNotify", "NotifyItemBought", item);
        Frames(1);
    }
    static bool IsOpen(UIPanelType type) {
        UIBasePanel* panel = UIManager::Instance().GetPanel(type);
        return panel && panel->isActive && UIManager::IsShowing(panel);
    }
    template <class Panel>
    Panel* Open(UIPanelType type) {
        Panels().OpenPanel(type);
        Frames(1);
        return dynamic_cast<Panel*>(Panels().GetPanel(type));
    }
    int CoinsGained() const { return Data().GetCoinsCount() - coinsAtStart; }

    std::shared_ptr<engine::ScriptedHost> host;
    int coinsAtStart = 0;
};

} // namespace qvtest
