/*
 * Plays named clips on separate tracks and tells listeners when entries start, fire events,
 * complete and end. Step goes through the tracks: AdvanceTrack moves the current entry's time,
 * Play raises what that stretch passes, and queued entries take over once their delay is reached.
 * Handlers may replace entries, add tracks or switch the component off, so tracks are looked up
 * again by index after handlers have run, and the bool results tell callers to stop when the entry
 * is no longer current. Entries are shared, which keeps one alive while its own handlers replace
 * it.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kMaxLoopsPerStep = 64; // a huge step on a tiny looping clip raises no more
}

// Defining a name again changes the length but keeps its events; entries already made keep the
// length they copied.
void SkeletonAnimation::DefineAnimation(const std::string& name, float duration) {
    m_clips[name].duration = std::max(duration, 0.0f);
}

void SkeletonAnimation::DefineEvent(const std::string& animation, float time, const std::string& event) {
    const auto it = m_clips.find(animation);
    if (it == m_clips.end()) {
        Log::Warning("SkeletonAnimation on '" + name() + "': event '" + event + "' for unknown animation '" +
                     animation + "'");
        return;
    }
    auto& events = it->second.events;
    time = std::clamp(time, 0.0f, it->second.duration);
    const auto pos = std::upper_bound(events.begin(), events.end(), time,
                                      [](float t, const auto& e) { return t < e.first; });
    events.insert(pos, {time, event});
}

float SkeletonAnimation::AnimationDuration(const std::string& name) const {
    const auto it = m_clips.find(name);
    return it == m_clips.end() ? 0.0f : it->second.duration;
}

void SkeletonAnimation::SetTimeScale(float s) { m_timeScale = std::max(s, 0.0f); }

void SkeletonAnimation::OnEnable() { AnimationSystem::Get().Register(this); }
// Tracks are left alone, so playback resumes where it stopped when the component is enabled again.
void SkeletonAnimation::OnDisable() { AnimationSystem::Get().Unregister(this); }

SkeletonAnimation::Track* SkeletonAnimation::TrackAt(int track, bool create) {
    if (track < 0) return nullptr;
    const auto i = static_cast<size_t>(track);
    if (i >= m_tracks.size()) {
        if (!create) return nullptr;
        // Growing the vector can move the tracks, so a Track pointer must not be used after
        // handlers have run.
        m_tracks.resize(i + 1);
    }
    return &m_tracks[i];
}

bool SkeletonAnimation::IsCurrent(size_t track, const TrackEntry* entry) const {
    return track < m_tracks.size() && m_tracks[track].current.get() == entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const std::string& anim, bool loop) {
    if (track < 0) {
        Log::Warning("SkeletonAnimation on '" + name() + "': no track " + std::to_string(track));
        return nullptr;
    }
    const auto it = m_clips.find(anim);
    if (it == m_clips.end()) {
        Log::Error("SkeletonAnimation on '" + name() + "': no animation '" + anim + "'");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = anim;
    e->loop = loop;
    e->duration = it->second.duration;
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& anim, bool loop) {
    auto e = MakeEntry(track, anim, loop);
    if (!e) return nullptr;
    Track* t = TrackAt(track, true);
    auto old = std::move(t->current);
    t->queue.clear();
    // The new entry is in place before `ended` is raised, so a handler sees it as current and may
    // replace it; IsCurrent then keeps a replaced entry from being started. Dropped queue entries
    // raise no `ended`.
    t->current = e;
    if (old) End(old);
    if (IsCurrent(static_cast<size_t>(track), e.get())) StartEntry(static_cast<size_t>(track), e);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& anim, bool loop,
                                                            float delay) {
    auto e = MakeEntry(track, anim, loop);
    if (!e) return nullptr;
    Track* t = TrackAt(track, true);
    const std::shared_ptr<TrackEntry> last = t->queue.empty() ? t->current : t->queue.back();
    if (!last) {
        e->delay = std::max(delay, 0.0f);
        t->current = e;
        // `started` is raised here, before the delay runs down and before the caller has the entry
        // to add handlers to.
        StartEntry(static_cast<size_t>(track), e);
        return e;
    }
    // Turns the delay into track time of the entry before. With a looping 2 s entry at 3 s, delay
    // 0 becomes 2 * (1 + 1) = 4; if that entry does not loop, max(2, 3) = 3, so the new one is
    // already due.
    if (delay <= 0) {
        const float d = last->duration;
        if (d <= 0)
            delay += last->trackTime;
        else if (last->loop)
            delay += d * (1 + std::floor(last->trackTime / d));
        else
            delay += std::max(d, last->trackTime);
    }
    e->delay = std::max(delay, 0.0f);
    t->queue.push_back(e);
    return e;
}

void SkeletonAnimation::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    auto old = std::move(t->current);
    t->current.reset();
    t->queue.clear();
    if (old) End(old);
}

void SkeletonAnimation::ClearTracks() {
    for (size_t i = 0; i < m_tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<size_t>(track)].current;
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
    const auto e = GetCurrent(track);
    return e ? e->animation : std::string();
}

void SkeletonAnimation::StartEntry(size_t track, const std::shared_ptr<TrackEntry>& entry) {
    entry->started.Invoke(*entry);
    if (Running() && IsCurrent(track, entry.get())) started.Invoke(*entry);
}

// Callers take the entry off its track first, so handlers do not find it as current.
void SkeletonAnimation::End(const std::shared_ptr<TrackEntry>& entry) {
    entry->ended.Invoke(*entry);
    ended.Invoke(*entry);
}

bool SkeletonAnimation::RaiseCompleted(const std::shared_ptr<TrackEntry>& entry) {
    const auto track = static_cast<size_t>(entry->trackIndex);
    entry->completed.Invoke(*entry);
    if (!Running() || !IsCurrent(track, entry.get())) return false;
    completed.Invoke(*entry);
    return Running() && IsCurrent(track, entry.get());
}

bool SkeletonAnimation::RaiseEvents(const std::shared_ptr<TrackEntry>& entry, float lo, float hi, bool includeLo) {
    const auto clip = m_clips.find(entry->animation);
    if (clip == m_clips.end()) return true;
    const auto track = static_cast<size_t>(entry->trackIndex);
    for (size_t i = 0; i < clip->second.events.size(); ++i) {
        const auto [time, event] = clip->second.events[i]; // a handler may define more
        if (time > hi) break;
        if (time < lo || (time == lo && !includeLo)) continue;
        entry->eventFired.Invoke(*entry, event);
        if (!Running() || !IsCurrent(track, entry.get())) return false;
        eventFired.Invoke(*entry, event);
        if (!Running() || !IsCurrent(track, entry.get())) return false;
    }
    return true;
}

// Raises what the entry passes between track times `from` and `to`; its
// first stretch includes the instant it starts at.
bool SkeletonAnimation::Play(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const bool includeFrom = entry->lastTime < 0;
    entry->lastTime = to;
    const float d = entry->duration;
    if (!entry->loop || d <= 0) {
        if (!RaiseEvents(entry, from, std::min(to, d), includeFrom)) return false;
        // A clip that does not loop completes once, in the stretch that reaches its end. With no
        // length, a looping entry completes at each stretch played and another only in its first.
        const bool reachesEnd = d <= 0 ? (entry->loop || includeFrom) : (from < d && to >= d);
        return !reachesEnd || RaiseCompleted(entry);
    }
    const auto loopFrom = static_cast<long>(std::floor(from / d));
    const auto loopTo = static_cast<long>(std::floor(to / d));
    float lo = from - static_cast<float>(loopFrom) * d;
    bool inc = includeFrom;
    // Example: d = 1, from 0.75 to 2.25 raises (0.75, 1], completed, [0, 1], completed, then [0,
    // 0.25].
    for (long l = loopFrom; l < loopTo && l - loopFrom < kMaxLoopsPerStep; ++l) {
        if (!RaiseEvents(entry, lo, d, inc) || !RaiseCompleted(entry)) return false;
        lo = 0;
        inc = true;
    }
    return RaiseEvents(entry, lo, to - static_cast<float>(loopTo) * d, inc);
}

bool SkeletonAnimation::AdvanceTrack(size_t track, float dt) {
    std::shared_ptr<TrackEntry> e = m_tracks[track].current;
    if (!e) return true;
    float d = dt * e->timeScale;
    if (e->delay > 0) {
        e->delay -= d;
        if (e->delay > 0) return true;
        // Time left after the delay is played at once: delay 0.2 and d 0.5 leave 0.3.
        d = -e->delay;
        e->delay = 0;
    }
    if (d <= 0) return true;
    const float prev = e->trackTime;
    e->trackTime += d;
    if (!Play(e, prev, e->trackTime)) return false;
    // The next queued entry takes over once this one's time reaches its delay.
    while (IsCurrent(track, e.get()) && !m_tracks[track].queue.empty()) {
        std::shared_ptr<TrackEntry> next = m_tracks[track].queue.front();
        if (e->trackTime < next->delay) return true;
        const float over = e->trackTime - next->delay;
        m_tracks[track].queue.pop_front();
        // The delay was measured on the entry before; left in place, it would be counted down
        // again as a start delay.
        next->delay = 0;
        m_tracks[track].current = next;
        End(e);
        if (!Running() || !IsCurrent(track, next.get())) return false;
        StartEntry(track, next);
        if (!Running() || !IsCurrent(track, next.get())) return false;
        e = next;
        // The new entry starts as far in as the old one overran: at 1.2 s with a delay of 1 s it
        // plays from 0 to 0.2. Several short entries can pass in one step this way.
        e->trackTime = over;
        if (!Play(e, 0, over)) return false;
    }
    return true;
}

void SkeletonAnimation::Step(float dt) {
    if (dt <= 0) return;
    dt *= m_timeScale;
    // A replaced entry only ends its own track's step; the other tracks still advance unless the
    // component stopped running.
    for (size_t i = 0; i < m_tracks.size(); ++i)
        if (!AdvanceTrack(i, dt) && !Running()) return;
}

} // namespace engine
