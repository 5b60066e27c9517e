#pragma once
#include <string>
#include <string_view>

namespace engine {

// Sources are named by id; 0 is never a source.
using SourceId = int;

// Sound playback by clip name. A clip "<name>" is the file "Sound/<name>.wav"
// under the asset roots (AssetPaths). A source plays one clip at a time;
// background music is simply a looping source. Main thread only.
class IAudio {
public:
    virtual ~IAudio() = default;

    virtual SourceId CreateSource() = 0;

    // Stops whatever the source plays and starts `clip` from its beginning.
    // A clip that cannot be found or read plays nothing (logged once per
    // name); the source is left stopped and holding no clip.
    virtual void Play(SourceId source, std::string_view clip, bool loop = false) = 0;
    virtual void Stop(SourceId source) = 0;
    virtual void StopAll() = 0;
    // 0 silent .. 1 full; kept through later plays.
    virtual void SetVolume(SourceId source, float volume) = 0;
    virtual void SetMute(SourceId source, bool muted) = 0;
    // The app went to the background (true) or came back.
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsPlaying(SourceId source) const = 0;
    virtual float Volume(SourceId source) const = 0;
    virtual bool IsMuted(SourceId source) const = 0;
    // The clip the source last started, "" when none.
    virtual std::string Clip(SourceId source) const = 0;
    // Whether `clip` exists and can be played.
    virtual bool HasClip(std::string_view clip) = 0;
};

} // namespace engine
