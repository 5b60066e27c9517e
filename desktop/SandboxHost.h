#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/host/IHost.h"
#include "engine/platform/Ticks.h"

// The desktop stand-in for the phone app around the game. It answers the
// game's codes the way the phone would: a rewarded video plays a short
// stand-in advert and is reported watched once it has run to the end and
// been closed; a purchase asks for a sandbox confirmation and is reported
// bought, or cancelled when the player says no or another host screen is
// up; the exit dialog, adverts, share, rate and more-games get what a
// desktop user expects; statistics and level reports go to the log.
//
// Headless, it answers at once and shows nothing: every video is watched,
// every purchase bought, the exit dialog says yes.
//
// It tells the game a video is ready as soon as the game's receiver exists,
// and reports the seconds spent in the background when the app comes back.
class SandboxHost final : public engine::IHost,
                          public engine::IFrameSystem,
                          public std::enable_shared_from_this<SandboxHost> {
public:
    enum class Mode { Overlay, Headless };

    static constexpr const char* kReceiver = "SystemNotify";
    static constexpr const char* kPackage = "com.qorvane.cardmall";
    static constexpr const char* kDeveloper = "Qorvane";
    static constexpr int kBuyBase = 50;
    static constexpr int kFirstItem = 1;
    static constexpr int kLastItem = 30;

    static std::string StorePage();
    static std::string MoreGamesPage();

    explicit SandboxHost(Mode mode);
    ~SandboxHost() override;
    SandboxHost(const SandboxHost&) = delete;
    SandboxHost& operator=(const SandboxHost&) = delete;

    void SaveParam(int code) override;
    void SendStatistics(const std::string& event) override;

    // The app goes to the background and comes back (device clock).
    void OnPause();
    void OnResume();

    Mode mode() const { return m_mode; }
    // The host's screen in front of the game, if one is up.
    engine::GameObject* overlay() const { return m_overlay.Get(); }

    void EndFrame() override;
    void Reset() override;

private:
    void Share();
    void ShowExitDialog();
    void ShowVideo();
    void ShowBriefAdvert(const std::string& title);
    void ShowPurchase(int code);
    void ShowOfferwall();
    void OpenPage(const std::string& what, const std::string& url);
    void ReportLevel(int code);
    void Toast(const std::string& message);
    // Only one host screen at a time: a request while one is up is refused.
    bool RefuseWhileBusy(const std::string& request) const;
    void Track(engine::GameObject* root);
    std::function<void()> Untrack();

    Mode m_mode;
    bool m_readySent = false;
    std::optional<engine::Ticks> m_pausedAt;
    engine::Ref<engine::GameObject> m_overlay;
};
