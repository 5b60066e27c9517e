#include "engine/io/TextAssets.h"

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> TextAssets::Load(std::string_view relativePath) {
    const std::string file = AssetPaths::Resolve(relativePath);
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 || !in.seekg(0) || (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))) {
        Log::Error("cannot read the asset " + file);
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
