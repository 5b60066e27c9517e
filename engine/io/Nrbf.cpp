/*
 * Joins the record encoder and decoder to the file layer. Writing encodes the whole value in
 * memory first, so one that cannot be encoded never touches the existing file.
 */
#include "engine/io/Nrbf.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"

namespace engine {

IoResult<std::vector<uint8_t>> Nrbf::Write(const NrbfValue& root) { return NrbfWriter().Write(root); }

IoResult<NrbfValue> Nrbf::Read(std::span<const uint8_t> bytes) { return NrbfReader(bytes).Read(); }

namespace {
IoResult<std::vector<uint8_t>> Encode(std::string_view name, const NrbfValue& root) {
    auto bytes = Nrbf::Write(root);
    if (!bytes) Log::Error("Nrbf: cannot encode " + std::string(name) + ": " + bytes.error());
    return bytes;
}
} // namespace

bool Nrbf::WriteFile(std::string_view name, const NrbfValue& root) {
    auto bytes = Encode(name, root);
    return bytes && Files::WriteAtomic(name, bytes.value());
}

bool Nrbf::WriteFileQueued(std::string_view name, const NrbfValue& root) {
    auto bytes = Encode(name, root);
    // Moving the result selects the overload of value() that gives up its buffer, so the encoded
    // bytes are not copied into the queue.
    return bytes && Files::WriteQueued(name, std::move(bytes).value());
}

// What cannot be read is kept aside rather than overwritten by the next write.
std::optional<NrbfValue> Nrbf::ReadFile(std::string_view name) {
    FileBytes file = Files::Read(name);
    // A refused name also reads as Missing and leaves here, before anything is moved aside.
    if (file.outcome == FileBytes::Outcome::Missing) return std::nullopt;
    if (file.outcome == FileBytes::Outcome::Read) {
        auto value = Read(file.bytes);
        if (value) return std::move(value).value();
        Log::Error("Nrbf: unreadable record file " + std::string(name) + ": " + value.error());
    }
    // Reached both when the file could not be read and when its bytes did not decode.
    Files::KeepAside(name);
    return std::nullopt;
}

} // namespace engine
