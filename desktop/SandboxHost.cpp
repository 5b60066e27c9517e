/*
 * Plays the part of the phone app for the game on desktop. SaveParam takes a number from the game
 * and turns it into a dialog, an advert, a web page, a toast or a log line, and results go back as
 * messages to the receiver object. In headless mode the same requests are answered at once with no
 * screen. In overlay mode dialogs and adverts share a single slot, m_overlay: Track fills it when
 * a screen opens, RefuseWhileBusy turns requests away while it is taken, and the callback from
 * Untrack empties it on closing.
 */
#include "desktop/SandboxHost.h"

#include <algorithm>

#include "desktop/SandboxAdvert.h"
#include "desktop/SandboxDialog.h"
#include "desktop/SandboxToast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HostMessages.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlFilter.h"

using engine::GameObject;
using engine::Log;

namespace {

// The codes the game sends; level reports are a base plus the level number.
enum Code : int {
    kShare = 1,
    kExitDialog = 2,
    kInterstitial = 3,
    kMoreGames = 7,
    kRewardedVideo = 8,
    kTapAdvert = 9,
    kOfferwall = 10,
    kRate = 30,
};
// Exclusive end of the purchase codes, which start at kBuyBase: 50 to 99 go to ShowPurchase.
constexpr int kBuyBandEnd = 100;
constexpr int kLevelBandWidth = 10000;
constexpr int kEnterLevelBase = 20000;
constexpr int kWinLevelBase = 30000;
constexpr int kFailedLevelBase = 40000;
constexpr std::size_t kMaxLoggedEvent = 120;

// Event names come from game code; keep a log line one printable line.
std::string Printable(const std::string& text) {
    // Cuts to 120 bytes and replaces each byte outside printable ASCII, so a line break becomes a
    // question mark and a two-byte UTF-8 letter becomes two.
    std::string out;
    for (char c : text.substr(0, kMaxLoggedEvent)) {
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
        const auto u = static_cast<unsigned char>(c);
        out.push_back(u >= 0x20 && u < 0x7F ? c : '?');
    }
    return out;
}

void Info(const std::string& line) { Log::Info("sandbox host: " + line); }

void Notify(const std::string& method, const std::string& arg) {
    engine::HostMessages::SendMessage(SandboxHost::kReceiver, method, arg);
}

void VideoWatched() {
    Info("rewarded video watched");
    Notify("NotifyVideoWatched", "");
}

void ItemBought(const std::string& number) {
    Info("item " + number + " bought");
    Notify("NotifyItemBought", number);
}

// The game keeps a request open until it hears how it ended, so a purchase that does not
// happen is said so too.
void ItemCancelled(const std::string& number) {
    Info("purchase of item " + number + " cancelled");
    Notify("NotifyItemCancelled", number);
}

} // namespace

std::string SandboxHost::StorePage() { return std::string(engine::UrlFilter::kStorePagePrefix) + kPackage; }

std::string SandboxHost::MoreGamesPage() {
    return "https://play.google.com/store/apps/developer?id=" + std::string(kDeveloper);
}

// Registered as a frame system for its whole life, so that EndFrame and Reset are called; the
// destructor takes it out again before the pointer goes stale.
SandboxHost::SandboxHost(Mode mode) : m_mode(mode) { engine::Engine::Get().AddSystem(this); }

SandboxHost::~SandboxHost() { engine::Engine::Get().RemoveSystem(this); }

// Single codes are matched first, then the ranges. 57 asks for item 7, 30012 reports level 12 won,
// and a number in neither range only leaves a warning.
void SandboxHost::SaveParam(int code) {
    switch (code) {
    case kShare: Share(); return;
    case kExitDialog: ShowExitDialog(); return;
    case kInterstitial: ShowBriefAdvert("Advert"); return;
    case kMoreGames: OpenPage("more games", MoreGamesPage()); return;
    case kRewardedVideo: ShowVideo(); return;
    case kTapAdvert: ShowBriefAdvert("Sponsored"); return;
    case kOfferwall: ShowOfferwall(); return;
    case kRate: OpenPage("rate", StorePage()); return;
    default: break;
    }
    if (code >= kBuyBase && code < kBuyBandEnd) ShowPurchase(code);
    else if (code >= kEnterLevelBase && code < kFailedLevelBase + kLevelBandWidth) ReportLevel(code);
    else Log::Warning("sandbox host: unknown code " + std::to_string(code));
}

void SandboxHost::SendStatistics(const std::string& event) { Info("statistics " + Printable(event)); }

void SandboxHost::Share() {
    Info("share");
    if (m_mode == Mode::Overlay) Toast("Sharing is not available on desktop");
}

// Headless there is nobody to ask, so it quits directly.
void SandboxHost::ShowExitDialog() {
    if (m_mode == Mode::Headless) {
        Info("exit dialog answered yes");
        engine::Platform::Quit();
        return;
    }
    if (RefuseWhileBusy("exit dialog")) return;
    SandboxDialog::Question question;
    question.objectName = "SandboxExit";
    question.title = "Quit";
    question.message = "Quit the game?";
    question.confirm = "Yes";
    question.cancel = "No";
    question.confirmSprite = "button_warning";
    question.onConfirm = [] { engine::Platform::Quit(); };
    // Frees the slot on either answer, before the quit callback runs.
    question.onClose = Untrack();
    Track(SandboxDialog::Show(std::move(question)));
}

void SandboxHost::ShowVideo() {
    if (m_mode == Mode::Headless) {
        VideoWatched();
        return;
    }
    if (RefuseWhileBusy("rewarded video")) return;
    SandboxAdvert* ad = SandboxAdvert::Show(SandboxAdvert::Kind::Rewarded, "Sponsored video", VideoWatched);
    Track(ad->gameObject());
    // The advert raises this however it ends, so a skipped video frees the slot too, though only a
    // watched one reaches VideoWatched.
    ad->closed.Add(ad, Untrack());
}

void SandboxHost::ShowBriefAdvert(const std::string& title) {
    Info("advert: " + title);
    // Headless, the log line above is all that happens. It is written before the busy check, so a
    // refused advert is logged as well.
    if (m_mode == Mode::Headless || RefuseWhileBusy("advert")) return;
    SandboxAdvert* ad = SandboxAdvert::Show(SandboxAdvert::Kind::Brief, title);
    Track(ad->gameObject());
    ad->closed.Add(ad, Untrack());
}

void SandboxHost::ShowPurchase(int code) {
    // Codes 51 to 80 give items 1 to 30. Code 50 gives 0 and 81 to 99 give more than 30; those are
    // logged and dropped without a message to the game.
    const int item = code - kBuyBase;
    if (item < kFirstItem || item > kLastItem) {
        Log::Warning("sandbox host: no purchasable item " + std::to_string(item) + " (code " +
                     std::to_string(code) + ")");
        return;
    }
    const std::string number = std::to_string(item);
    if (m_mode == Mode::Headless) {
        ItemBought(number);
        return;
    }
    if (RefuseWhileBusy("purchase of item " + number)) {
        // A refusal counts as a cancelled purchase, so the game's open request is ended here too.
        ItemCancelled(number);
        return;
    }
    SandboxDialog::Question question;
    question.objectName = "SandboxPurchase";
    question.title = "Purchase";
    question.message = "Sandbox purchase: item " + number;
    question.note = "Nothing is charged in the sandbox.";
    question.icon = "icon_gem";
    question.confirm = "Buy";
    question.cancel = "Cancel";
    // The number is captured by value because the answer comes long after this function has
    // returned.
    question.onConfirm = [number] { ItemBought(number); };
    question.onCancel = [number] { ItemCancelled(number); };
    question.onClose = Untrack();
    Track(SandboxDialog::Show(std::move(question)));
}

void SandboxHost::ShowOfferwall() {
    Info("offerwall");
    if (m_mode == Mode::Overlay) Toast("No offers right now");
}

void SandboxHost::OpenPage(const std::string& what, const std::string& url) {
    Info(what + ": " + url);
    // The address is still logged, but no browser is started.
    if (m_mode == Mode::Headless) return;
    if (!engine::Platform::OpenUrl(url)) Toast("Could not open the store page");
}

void SandboxHost::ReportLevel(int code) {
    // One band of codes per outcome, in this order.
    static_assert(kWinLevelBase == kEnterLevelBase + kLevelBandWidth &&
                  kFailedLevelBase == kWinLevelBase + kLevelBandWidth);
    static const char* const kWhat[] = {"entered", "won", "failed"};
    // For 30012 the band is (30012 - 20000) / 10000 = 1, "won", and the remainder gives level 12.
    // The remainder works because every base is a multiple of the band width; SaveParam has
    // already kept the band within 0 to 2.
    const int band = (code - kEnterLevelBase) / kLevelBandWidth;
    Info("level " + std::to_string(code % kLevelBandWidth) + " " + kWhat[band]);
}

void SandboxHost::Toast(const std::string& message) { SandboxToast::Show(message); }

bool SandboxHost::RefuseWhileBusy(const std::string& request) const {
    if (!m_overlay) return false;
    Log::Warning("sandbox host: " + request + " refused, another host screen is up");
    return true;
}

// A null root leaves the slot empty, so the host counts as free.
void SandboxHost::Track(GameObject* root) { m_overlay = root ? root->ref() : engine::Ref<GameObject>{}; }

// A closing screen frees the host for the next request at once, not when
// its closing motion ends. The screen may outlive the host.
std::function<void()> SandboxHost::Untrack() {
    // A weak reference lets the callback do nothing once the host is gone. It needs the host to be
    // owned by a shared_ptr: otherwise the lock fails and the slot would never be freed, refusing
    // every later screen.
    std::weak_ptr<SandboxHost> self = weak_from_this();
    return [self] {
        if (auto host = self.lock()) host->m_overlay = {};
    };
}

void SandboxHost::OnPause() { m_pausedAt = engine::DeviceClock::Get().Now(); }

void SandboxHost::OnResume() {
    // A resume with no pause before it reports nothing, and since the time is cleared below,
    // neither does a second one in a row.
    if (!m_pausedAt) return;
    // The device clock can be set back while the app is away; the time is then taken as 0 and not
    // as a negative number.
    const engine::Ticks away = std::max<engine::Ticks>(0, engine::DeviceClock::Get().Now() - *m_pausedAt);
    m_pausedAt.reset();
    // Whole seconds, rounded down: 2.9 seconds away is sent as "2".
    const std::string seconds = std::to_string(away / engine::kTicksPerSecond);
    Info("resumed after " + seconds + " s");
    Notify("NotifyOnResume", seconds);
}

void SandboxHost::EndFrame() {
    // Messages to an object that does not exist yet are dropped, so the
    // video-ready report waits for the game's receiver.
    if (m_readySent || !GameObject::Find(kReceiver)) return;
    // Set once the receiver is found, so the search runs each frame only until then and the report
    // goes out once.
    m_readySent = true;
    Info("video ready");
    Notify("NotifyVideoReady", "1");
}

// Clears the ready flag so that the next receiver to appear gets its own report. The screen is
// only forgotten here, not closed.
void SandboxHost::Reset() {
    m_readySent = false;
    m_pausedAt.reset();
    m_overlay = {};
}
