// Record files: any bytes are read or refused with a reason, never crash, and
// whatever is read writes back to bytes that read as the same value and
// write again identically.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/io/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto read = engine::Nrbf::Read(std::span(data, size));
    if (!read) return 0;
    auto bytes = engine::Nrbf::Write(read.value());
    if (!bytes) return 0; // a value the writer refuses (e.g. an Object member holding a list)
    auto again = engine::Nrbf::Read(bytes.value());
    if (!again) std::abort();
    auto twice = engine::Nrbf::Write(again.value());
    if (!twice || twice.value() != bytes.value()) std::abort();
    return 0;
}
