#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBase.h"

namespace engine {

// Plays nothing and remembers what it was asked: for tests and headless runs.
// A started source counts as playing until it is stopped (clip lengths are
// not known here); a loop flag is kept as asked.
class NullAudio final : public AudioBase {
public:
    struct PlayCall {
        SourceId source;
        std::string clip;
        bool loop;
        bool operator==(const PlayCall&) const = default;
    };
    using ClipCheck = std::function<bool(std::string_view clip)>;

    // Every clip exists unless `clipExists` says otherwise (or MarkMissing).
    explicit NullAudio(ClipCheck clipExists = {}) : m_clipExists(std::move(clipExists)) {}

    void Play(SourceId source, std::string_view clip, bool loop = false) override;
    void Stop(SourceId source) override;
    bool HasClip(std::string_view clip) override;

    void MarkMissing(std::string clip) { m_missing.insert(std::move(clip)); }
    // Every Play and Stop call, in order, as asked (unknown sources included).
    const std::vector<PlayCall>& Plays() const { return m_plays; }
    const std::vector<SourceId>& Stops() const { return m_stops; }
    void ClearLog();

protected:
    bool StartClip(int index, const Source& source) override { return HasClip(source.clip); }

private:
    ClipCheck m_clipExists;
    std::set<std::string, std::less<>> m_missing;
    std::vector<PlayCall> m_plays;
    std::vector<SourceId> m_stops;
};

} // namespace engine
