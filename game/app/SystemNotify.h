#pragma once
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/app/VideoResquet.h"

// Receives the phone app's messages on the object "SystemNotify", kept over scene loads: the
// video-ready state, watched videos, bought and called-off items, the resume report and the
// offerwall state.
// A watched video or a bought item is the host's confirmation, and pays by fixed tables
// (VideoRewards, PurchaseGrants). The state is static: it belongs to the process, not to the
// object, so a message handled after a scene load sees what came before.
class SystemNotify : public engine::Component {
public:
    static constexpr const char* kObjectName = "SystemNotify";

    static void Create();
    static SystemNotify* Instance() { return _instance.Get(); }

    // The host has a rewarded video ready; the video buttons follow it.
    static inline bool isVideoReady = false;
    // Raised when isVideoReady turns true.
    static inline engine::Action<> actionVideoReady;
    // The kind of the last video requested; kept after it is paid.
    static inline VideoResquet videoBonusType = VideoResquet::add_video_double_time;
    static inline bool isOfferwallsReady = false;

    // A video request is outstanding until one watched report pays it.
    static void RecordVideoRequest(VideoResquet kind);
    static bool HasVideoRequest() { return s_videoRequested; }
    // Back to the state of a fresh process.
    static void ResetState();

    SystemNotify();

    void NotifyVideoReady(const std::string& param);
    void NotifyVideoWatched(const std::string& param);
    void NotifyItemBought(const std::string& result);
    // The host's purchase flow ended without a purchase (the item number).
    void NotifyItemCancelled(const std::string& result);
    void NotifyOnResume(const std::string& seconds);
    void NotifyOfferwallStatus(const std::string& status);

protected:
    void Awake() override;

private:
    // The argument as a whole decimal number, or none (logged) when it is not one.
    static std::optional<int> ParseArgument(const std::string& message, const std::string& arg);

    static inline bool s_videoRequested = false;
    static inline engine::Ref<SystemNotify> _instance;
};
