#pragma once

#include <map>
#include <string>

namespace synth {

// One line of the clip table: which clip to render and how.
struct ClipSpec {
    std::string name;
    std::string kind;    // "effect" or "music"
    std::string recipe;
    std::map<std::string, std::string> params;
    int line = 0;

    bool IsMusic() const { return kind == "music"; }
};

}  // namespace synth
