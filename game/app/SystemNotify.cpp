/*
 * Turns the host's text messages into game state and payouts. The constructor ties message names
 * to handlers; item numbers and the video-ready value pass through ParseArgument, and a text it
 * rejects changes nothing. A watched video pays only while a request recorded by
 * RecordVideoRequest is outstanding, and item reports go on to PurchaseGrants or PurchaseLedger.
 */
#include "game/app/SystemNotify.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/DecimalText.h"
#include "game/app/PurchaseGrants.h"
#include "game/app/PurchaseLedger.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/VideoRewards.h"

void SystemNotify::Create() {
    if (Instance()) return;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(go);
    go->AddComponent<SystemNotify>();
}

// One flag and one kind are held, so a second request before the report replaces the first and
// only the later kind is paid.
void SystemNotify::RecordVideoRequest(VideoResquet kind) {
    videoBonusType = kind;
    s_videoRequested = true;
}

// Listeners of actionVideoReady are dropped too and must add themselves again.
void SystemNotify::ResetState() {
    isVideoReady = false;
    actionVideoReady.Clear();
    videoBonusType = VideoResquet::add_video_double_time;
    isOfferwallsReady = false;
    s_videoRequested = false;
}

SystemNotify::SystemNotify() {
    using Handler = void (SystemNotify::*)(const std::string&);
    const std::pair<const char*, Handler> handlers[] = {
        {"NotifyVideoReady", &SystemNotify::NotifyVideoReady},
        {"NotifyVideoWatched", &SystemNotify::NotifyVideoWatched},
        {"NotifyItemBought", &SystemNotify::NotifyItemBought},
        {"NotifyItemCancelled", &SystemNotify::NotifyItemCancelled},
        {"NotifyOnResume", &SystemNotify::NotifyOnResume},
        {"NotifyOfferwallStatus", &SystemNotify::NotifyOfferwallStatus},
    };
    // The init-capture copies the member pointer, because the array ends with the constructor
    // while the lambda lives on.
    for (const auto& [name, handler] : handlers)
        RegisterMethod(name, [this, handler = handler](const std::string& arg) { (this->*handler)(arg); });
    // Known messages the game has nothing to do about.
    for (const char* name : {"NotifyShareCompleted", "NotifyOfferwallCoinsGot", "Init"})
        RegisterMethod(name, [](const std::string&) {});
}

void SystemNotify::Awake() { _instance = engine::Ref<SystemNotify>(this); }

void SystemNotify::NotifyVideoReady(const std::string& param) {
    if (param.empty()) return;
    const std::optional<int> ready = ParseArgument("NotifyVideoReady", param);
    if (!ready) return;
    if (*ready != 1) {
        isVideoReady = false;
        return;
    }
    // Listeners hear changes only: reports 1, 1, 0, 1 raise the action twice.
    if (isVideoReady) return;
    isVideoReady = true;
    actionVideoReady.Invoke();
}

void SystemNotify::NotifyVideoWatched(const std::string& /*param*/) {
    if (!s_videoRequested) {
        engine::Log::Warning("Video watched report without an outstanding request; nothing paid");
        return;
    }
    // Cleared before paying, so a repeated report for the same video finds no request and pays
    // nothing.
    s_videoRequested = false;
    SystemPorting::SendStatisticsToAndroid("video_watched_type_" + VideoResquetName(videoBonusType));
    VideoRewards::Pay(videoBonusType);
}

void SystemNotify::NotifyItemBought(const std::string& result) {
    const std::optional<int> item = ParseArgument("NotifyItemBought", result);
    if (item) PurchaseGrants::Grant(*item);
}

void SystemNotify::NotifyItemCancelled(const std::string& result) {
    const std::optional<int> item = ParseArgument("NotifyItemCancelled", result);
    if (item) PurchaseLedger::Withdraw(*item);
}

void SystemNotify::NotifyOnResume(const std::string& seconds) { TimeManager::OnResume(seconds); }

// Exactly "1" means ready; any other text, even "01", turns it off.
void SystemNotify::NotifyOfferwallStatus(const std::string& status) { isOfferwallsReady = status == "1"; }

std::optional<int> SystemNotify::ParseArgument(const std::string& message, const std::string& arg) {
    std::optional<int> value = DecimalText::ParseInt(arg);
    if (!value) engine::Log::Warning(message + " with \"" + arg + "\", which is no whole number; ignored");
    return value;
}
