// XML documents: any bytes parse or are refused; a parsed tree can be walked.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = engine::Xml::Parse(std::span(data, size));
    if (!doc) return 0;
    (void)doc.value().Root();
    return 0;
}
