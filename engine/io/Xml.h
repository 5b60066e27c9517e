#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/io/IoResult.h"
#include "engine/io/XmlDocument.h"

namespace engine {

// XML text assets, parsed with pugixml.
class Xml {
public:
    // The error names the parser's complaint and its byte offset.
    static IoResult<XmlDocument> Parse(std::string_view text);
    static IoResult<XmlDocument> Parse(std::span<const uint8_t> bytes);
};

} // namespace engine
