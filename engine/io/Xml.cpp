/*
 * Parses text into a new XmlDocument with pugixml and turns a parse failure into a failed
 * IoResult; the byte overload forwards to the text one.
 */
#include "engine/io/Xml.h"

#include <pugixml.hpp>

namespace engine {

IoResult<XmlDocument> Xml::Parse(std::string_view text) {
    XmlDocument doc;
    // load_buffer copies the text, so the nodes do not depend on the caller's buffer.
    pugi::xml_parse_result r = doc.m_doc->load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!r)
        return IoResult<XmlDocument>::Fail(std::string(r.description()) + " at byte " + std::to_string(r.offset));
    return IoResult<XmlDocument>::Ok(std::move(doc));
}

IoResult<XmlDocument> Xml::Parse(std::span<const uint8_t> bytes) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace engine
