/*
 * Records each Play and Stop before AudioBase handles it, so failed calls are logged too. StopAll
 * goes through the same override and logs one stop per source.
 */
#include "engine/audio/NullAudio.h"

namespace engine {

void NullAudio::Play(SourceId source, std::string_view clip, bool loop) {
    m_plays.push_back({source, std::string(clip), loop});
    AudioBase::Play(source, clip, loop);
}

void NullAudio::Stop(SourceId source) {
    m_stops.push_back(source);
    AudioBase::Stop(source);
}

bool NullAudio::HasClip(std::string_view clip) {
    if (clip.empty() || m_missing.contains(clip)) return false;
    return !m_clipExists || m_clipExists(clip);
}

void NullAudio::ClearLog() {
    m_plays.clear();
    m_stops.clear();
}

} // namespace engine
