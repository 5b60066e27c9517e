/*
 * Keeps the game clock and everything timed by it. Awake starts one configuration fetch per
 * process, which repeats until a reply parses and ApplyServerTime sets the clock. Update meanwhile
 * moves the clock by frame time and passes whole seconds to the timer models, while resume reports
 * add time spent in the background. The daily and away timers compare stored tick counts with this
 * clock.
 */
#include "game/app/TimeManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/net/HttpFetch.h"
#include "engine/net/HttpSettings.h"
#include "game/app/ConfigReply.h"
#include "game/app/DecimalText.h"
#include "game/app/MallKey.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TickPrefs.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/farm/DailyLoginFarmModel.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/WinMovesWheelModel.h"
#include "game/mall/management/AdBoostModel.h"
#include "game/shop/ItemRateModel.h"
#include "game/shop/PiggyBankModel.h"

using engine::Ticks;

namespace {

constexpr std::string_view kDeltaKey = "phone_net_time_delta";
constexpr std::string_view kDailyStartKey = "dailyStartTime";

// The stamp's writer and reader both build their key here, so they must keep passing cash and
// buiding in the same order.
std::string AwayKey(int cash, int buiding) { return MallKey::Of("left_buiding_time_", cash, buiding); }

} // namespace

void TimeManager::CreatTimeManager() {
    // The static local registers the reset of hasStart once, however often this method is called.
    static const bool registered = (SingletonRegistry::Add([] { hasStart = false; }), true);
    (void)registered;
    if (_instance) return;
    engine::GameObject* go = engine::GameObject::Create("TimeManager");
    engine::GameObject::DontDestroyOnLoad(go);
    _instance = engine::Ref<TimeManager>(go->AddComponent<TimeManager>());
}

void TimeManager::Awake() {
    engine::Engine::Get().pauseChanged.Add(this, [this](bool paused) { bPause = paused; });
    // A clock created again in the same process keeps its pause listener but starts no second
    // fetch.
    if (hasStart) return;
    hasStart = true;
    StartCoroutine(FetchConfig());
}

void TimeManager::Update() { AddFrameTime(engine::Time::deltaTime()); }

// --- configuration fetch ---------------------------------------------------------------

engine::Coroutine TimeManager::FetchConfig() {
    for (;;) {
        engine::HttpRequest request;
        request.url = engine::HttpSettings::ServerUrl(kConfigPath, {{"package", std::string(kPackage)}});
        // A reply that comes after the clock is gone is dropped with this sequence.
        engine::HttpFetch fetch(std::move(request));
        const engine::HttpResponse& response = co_await fetch;
        // A reply that arrives but does not parse also falls through to the wait and is asked for
        // again.
        if (response.ok && ParseTime(response.body)) co_return;
        if (!response.ok) engine::Log::Info("Configuration fetch failed (" + response.errorText + "); retrying");
        co_await engine::WaitForSeconds(kRetrySeconds);
    }
}

// 0 doubles as "not measured", so unreadable text makes ApplyServerTime measure afresh.
double TimeManager::PhoneTimeNetTimeDelta() {
    const std::string text = engine::Prefs::Get().GetString(kDeltaKey, "0");
    if (const std::optional<double> delta = DecimalText::ParseDouble(text)) return *delta;
    engine::Log::Warning("Preference \"phone_net_time_delta\" holds \"" + text + "\"; measured again");
    return 0;
}

void TimeManager::SetPhoneTimeNetTimeDelta(double seconds) {
    engine::Prefs::Get().SetString(kDeltaKey, DecimalText::FormatDouble(seconds));
}

bool TimeManager::ParseTime(std::string_view data) {
    const std::optional<ConfigReply> reply = ConfigReply::Parse(data);
    if (!reply) return false;
    // This raises notifyNetworkTimeGot before the levels below are assigned, so its listeners
    // still see the previous levels.
    ApplyServerTime(reply->serverTime);
    if (reply->rateUsLevels) ItemRateModel::popUplevels = *reply->rateUsLevels;
    PiggyBankModel::maxGems = 1000;
    PiggyBankModel::minBuyGems = 500;
    if (reply->piggyBankLevels) PiggyBankModel::openLevels = *reply->piggyBankLevels;
    return true;
}

void TimeManager::ApplyServerTime(const DateTime& serverTime) {
    double delta = PhoneTimeNetTimeDelta();
    if (delta == 0) {
        // With the device at 12:00:30 and the server at 12:00:00 the offset is 30, and the clock
        // is set to 12:00:30. The stored 30 is reused in later runs, so moving the device's time
        // afterwards does not move the clock set here.
        delta = DateTime::Now().SecondsSince(serverTime);
        SetPhoneTimeNetTimeDelta(delta);
    }
    dateTime = serverTime.AddSeconds(delta);
    isNetworkTimeReady = true;
    notifyNetworkTimeGot.Invoke();
}

// --- running clock ---------------------------------------------------------------------

void TimeManager::AddFrameTime(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0)) return;
    dateTime = dateTime.AddSeconds(seconds);
    startTime += seconds;
    const int whole = static_cast<int>(startTime);
    // A step from 0.98 to 1.01 ticks once. A long frame from 0.9 to 3.4 also ticks once, as
    // lastSeconds jumps straight to 3.
    if (whole == lastSeconds) return;
    lastSeconds = whole;
    TickOneSecond();
}

void TimeManager::TickOneSecond() {
    LivesModel::Instance().TimePassOneSeconds();
    DailyBoosterWheelModel::Instance().TimePassOneSeconds();
    WinMovesWheelModel::Instance().TimePassOneSeconds();
    JackpotModle::Instance().TimePassOneSeconds();
    DailyLoginFarmModel::Instance().TimePassOneSeconds();
    onSecondTick.Invoke();
}

void TimeManager::OnResume(std::string_view seconds) {
    const std::optional<std::int64_t> value = DecimalText::ParseInt64(seconds);
    if (!value) {
        engine::Log::Warning("Resume report \"" + std::string(seconds) + "\" is no number of seconds; ignored");
        return;
    }
    AdvanceAfterBackground(*value);
}

// Only dateTime moves, not startTime, so the timer models get no ticks for the time away. A report
// of 60 changes nothing, while 61 adds the full 61 seconds.
void TimeManager::AdvanceAfterBackground(std::int64_t seconds) {
    // Checked before the multiplication below, which bounds the tick product.
    if (seconds < 0 || seconds > kResumeMaxSeconds) {
        engine::Log::Warning("Resume report of " + std::to_string(seconds) + " s is out of range; ignored");
        return;
    }
    TimeManager* clock = Instance();
    if (!clock || seconds < kResumeMinSeconds) return;
    clock->dateTime = clock->dateTime.AddTicks(seconds * engine::kTicksPerSecond);
}

// --- timers read against the clock -----------------------------------------------------

float TimeManager::GetDailyTime() {
    const TimeManager* clock = Instance();
    const Ticks start = TickPrefs::Get(kDailyStartKey);
    if (!clock || start <= 0 || clock->dateTime.ticks() < start) return -1;
    const double elapsed = clock->dateTime.SecondsSince(DateTime(start));
    // An hour after the start 82800 is left; from 86400 seconds on the result is 0, which means
    // ended, unlike -1.
    return elapsed <= kDaySeconds ? static_cast<float>(kDaySeconds - elapsed) : 0.0f;
}

void TimeManager::SetLeftBuidingDeltaTime(int cash, int buiding) {
    const TimeManager* clock = Instance();
    // While paused the previous stamp stays. A clock at 0 ticks is not stored, because 0 reads
    // back as no stamp.
    if (!clock || clock->bPause || clock->dateTime.ticks() <= 0) return;
    TickPrefs::Set(AwayKey(cash, buiding), clock->dateTime.ticks());
}

float TimeManager::GetLeftBuidingDeltaTime(int cash, int buiding) {
    const TimeManager* clock = Instance();
    const Ticks stamp = TickPrefs::Get(AwayKey(cash, buiding));
    if (!clock || stamp <= 0 || clock->dateTime.ticks() <= stamp) return 0;
    // Ten days away, 864000 seconds, are returned as 604800.
    return static_cast<float>(std::min<double>(clock->dateTime.SecondsSince(DateTime(stamp)), kAwayMaxSeconds));
}

// Boost time is kept by AdBoostModel; both calls here only forward to it.
double TimeManager::GetVideoBoosterTimeLeftSeconds(int cash, int buiding) {
    return AdBoostModel::GetTimeLeftSeconds(cash, buiding);
}

void TimeManager::AddVideoBoosterTime(int cash, int buiding) { AdBoostModel::AddVideo(cash, buiding); }
