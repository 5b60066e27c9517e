#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The folders packaged assets are looked up in, first match wins. By default
// the source tree's assets/ (hand-made files) and the build tree's assets/
// (files generated at build time) when the engine was built with those paths,
// else "./assets". The desktop runner may replace the list (e.g. from a flag).
class AssetPaths {
public:
    static const std::vector<std::string>& Roots();
    static void SetRoots(std::vector<std::string> roots);
    static void AddRoot(std::string root);
    // Back to the built-in default list.
    static void Reset();
    static std::vector<std::string> DefaultRoots();

    // The first existing file or folder "<root>/<relative>", or "" when none exists or the
    // path tries to leave the roots (absolute, "..", empty).
    static std::string Resolve(std::string_view relative);
    static bool IsSafeRelative(std::string_view relative);
};

} // namespace engine
