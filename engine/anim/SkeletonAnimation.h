#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace engine {

// Stand-in for a skeletal animation player: named animations with lengths,
// played on numbered tracks, each with a current entry and a queue.
//   skel->DefineAnimation("appear", 0.8f);
//   skel->SetAnimation(0, "appear", false)->completed.Add(skel, [skel](TrackEntry&) {
//       skel->SetAnimation(0, "continued", true);
//   });
// A finished animation that does not loop stays current (holding its last
// pose) until replaced or cleared. It plays while enabled and active.
class SkeletonAnimation : public Component, public AnimationSystem::Client {
public:
    SkeletonAnimation() = default;

    // The skeleton's clips.
    void DefineAnimation(const std::string& name, float duration);
    // A named event `time` seconds into an animation.
    void DefineEvent(const std::string& animation, float time, const std::string& event);
    bool HasAnimation(const std::string& name) const { return m_clips.count(name) != 0; }
    float AnimationDuration(const std::string& name) const;

    // Plays now, replacing the track's current entry and dropping its queue.
    // Null (logged) for an unknown animation; the track is left as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry. `delay` > 0: seconds after the start
    // of the entry before; <= 0: added to the end of the entry before (its next
    // loop end if it loops). On an empty track it plays after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // The current animation's name, empty when none.
    std::string CurrentAnimation(int track) const;

    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float s);

    // Raised for every entry, after the entry's own handlers.
    Action<TrackEntry&> started;
    Action<TrackEntry&> completed;
    Action<TrackEntry&> ended;
    Action<TrackEntry&, const std::string&> eventFired;

    // Advances by `dt` seconds (scaled by timeScale); the frame loop calls it.
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Clip {
        float duration = 0;
        std::vector<std::pair<float, std::string>> events; // by time
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    void AdvanceAnimation(float dt) override { Step(dt); }
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    Track* TrackAt(int track, bool create);
    // Each returns false when a handler replaced the entry or stopped the player.
    bool AdvanceTrack(size_t track, float dt);
    bool Play(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    bool RaiseEvents(const std::shared_ptr<TrackEntry>& entry, float lo, float hi, bool includeLo);
    bool RaiseCompleted(const std::shared_ptr<TrackEntry>& entry);
    void StartEntry(size_t track, const std::shared_ptr<TrackEntry>& entry);
    void End(const std::shared_ptr<TrackEntry>& entry);
    bool IsCurrent(size_t track, const TrackEntry* entry) const;
    bool Running() const { return !IsDestroying() && isActiveAndEnabled(); }

    std::map<std::string, Clip> m_clips;
    std::vector<Track> m_tracks;
    float m_timeScale = 1;
};

} // namespace engine
