/*
 * Resolves a relative asset path and reads the file whole; an unresolved path and a failed read
 * both give nullopt, but only the failed read is logged.
 */
#include "engine/io/TextAssets.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/FileBytes.h"
#include "engine/platform/AssetPaths.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> TextAssets::Load(std::string_view relativePath) {
    const std::string file = AssetPaths::Resolve(relativePath);
    if (file.empty()) return std::nullopt;
    FileBytes r = FileBytes::Read(file);
    if (r.outcome == FileBytes::Outcome::Read) return std::move(r.bytes);
    Log::Error("cannot read the asset " + file + ": " + (r.error.empty() ? "it is gone" : r.error));
    return std::nullopt;
}

} // namespace engine
