/*
 * Keeps the state of every source and turns calls by id into backend hooks by index. A call looks
 * its id up first: the changing calls log an unknown id and do nothing, while the queries quietly
 * answer with a default. State is stored before it is handed to a hook, so the backend reads the
 * new values from the Source.
 */
#include "engine/audio/AudioBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::string AudioBase::ClipPath(std::string_view clip) { return "Sound/" + std::string(clip) + ".wav"; }

SourceId AudioBase::CreateSource() {
    // The entry is added before the hook runs, so a backend can already look it up. The first
    // source has index 0 and id 1.
    m_sources.emplace_back();
    const int index = static_cast<int>(m_sources.size()) - 1;
    OnSourceCreated(index);
    return index + 1;
}

AudioBase::Source* AudioBase::Find(SourceId id, const char* what) {
    if (id >= 1 && id <= static_cast<int>(m_sources.size())) return &m_sources[id - 1];
    Log::Warning(std::string("Audio: ") + what + " on unknown source " + std::to_string(id));
    return nullptr;
}

const AudioBase::Source* AudioBase::Find(SourceId id) const {
    return id >= 1 && id <= static_cast<int>(m_sources.size()) ? &m_sources[id - 1] : nullptr;
}

void AudioBase::Play(SourceId id, std::string_view clip, bool loop) {
    Source* s = Find(id, "play");
    if (!s) return;
    // The old clip is stopped first, so a start that fails leaves the source silent rather than
    // playing on.
    StopClip(id - 1);
    s->clip = std::string(clip);
    s->loop = loop;
    s->started = StartClip(id - 1, *s);
    if (s->started) return;
    s->clip.clear();
    // insert reports true only for a name not yet in the set, which limits the warning to one per
    // clip.
    if (m_reportedMissing.insert(std::string(clip)).second) {
        Log::Warning("Audio: no playable clip '" + std::string(clip) + "' (" + ClipPath(clip) + ")");
    }
}

void AudioBase::Stop(SourceId id) {
    Source* s = Find(id, "stop");
    if (!s) return;
    StopClip(id - 1);
    s->started = false;
}

void AudioBase::StopAll() {
    for (std::size_t i = 0; i < m_sources.size(); ++i) Stop(static_cast<SourceId>(i + 1));
}

void AudioBase::SetVolume(SourceId id, float volume) {
    Source* s = Find(id, "volume");
    if (!s) return;
    // std::clamp would let NaN through, so non-finite volumes become silence first; that includes
    // infinity, which does not become 1.
    s->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume(id - 1, *s);
}

void AudioBase::SetMute(SourceId id, bool muted) {
    Source* s = Find(id, "mute");
    if (!s) return;
    s->muted = muted;
    ApplyVolume(id - 1, *s);
}

void AudioBase::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    OnPaused(paused);
}

bool AudioBase::IsPlaying(SourceId id) const {
    const Source* s = Find(id);
    // The started flag outlives a one-shot clip that ran out, so the backend has the last word.
    return s && s->started && ClipRunning(id - 1, *s);
}

float AudioBase::Volume(SourceId id) const {
    const Source* s = Find(id);
    return s ? s->volume : 0.0f;
}

bool AudioBase::IsMuted(SourceId id) const {
    const Source* s = Find(id);
    return s && s->muted;
}

std::string AudioBase::Clip(SourceId id) const {
    const Source* s = Find(id);
    return s ? s->clip : std::string();
}

} // namespace engine
