#include "engine/io/Nrbf.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"

namespace engine {

IoResult<std::vector<uint8_t>> Nrbf::Write(const NrbfValue& root) { return NrbfWriter().Write(root); }

IoResult<NrbfValue> Nrbf::Read(std::span<const uint8_t> bytes) { return NrbfReader(bytes).Read(); }

bool Nrbf::WriteFile(std::string_view name, const NrbfValue& root) {
    auto bytes = Write(root);
    if (!bytes) {
        Log::Error("Nrbf: cannot encode " + std::string(name) + ": " + bytes.error());
        return false;
    }
    return Files::WriteAtomic(name, bytes.value());
}

std::optional<NrbfValue> Nrbf::ReadFile(std::string_view name) {
    auto bytes = Files::ReadAll(name);
    if (!bytes) return std::nullopt;
    auto value = Read(*bytes);
    if (!value) {
        Log::Error("Nrbf: ignoring unreadable record file " + std::string(name) + ": " + value.error());
        return std::nullopt;
    }
    return std::move(value).value();
}

} // namespace engine
