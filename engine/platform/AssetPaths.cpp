/*
 * Turns a relative asset name into the path of an existing file or folder by trying one shared,
 * ordered list of roots. Resolve first has IsSafeRelative check the name, then joins it to each
 * root in turn until one exists. SetRoots, AddRoot and Reset change that same list, so later
 * lookups see the change.
 */
#include "engine/platform/AssetPaths.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& RootList() {
    // Filled with the defaults on first use, so it is ready however early a caller asks.
    static std::vector<std::string> roots = AssetPaths::DefaultRoots();
    return roots;
}

} // namespace

std::vector<std::string> AssetPaths::DefaultRoots() {
    std::vector<std::string> roots;
#ifdef QV_SOURCE_DIR
    roots.emplace_back(std::string(QV_SOURCE_DIR) + "/assets");
#endif
#ifdef QV_BINARY_DIR
    roots.emplace_back(std::string(QV_BINARY_DIR) + "/assets");
#endif
    if (roots.empty()) roots.emplace_back("./assets");
    return roots;
}

const std::vector<std::string>& AssetPaths::Roots() { return RootList(); }

void AssetPaths::SetRoots(std::vector<std::string> roots) { RootList() = std::move(roots); }

void AssetPaths::AddRoot(std::string root) { RootList().push_back(std::move(root)); }

void AssetPaths::Reset() { RootList() = DefaultRoots(); }

bool AssetPaths::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    // Compares whole components: "a/../b" is refused, but a name such as "a..b" passes.
    for (const auto& part : std::filesystem::path(relative)) {
        if (part == "..") return false;
    }
    return true;
}

std::string AssetPaths::Resolve(std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        Log::Warning("AssetPaths: refusing asset path '" + std::string(relative) + "'");
        return {};
    }
    for (const auto& root : RootList()) {
        std::filesystem::path candidate = std::filesystem::path(root) / relative;
        // With an error code, exists() answers false on failure instead of throwing, so the search
        // goes on to the next root.
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) return candidate.string();
    }
    return {};
}

} // namespace engine
