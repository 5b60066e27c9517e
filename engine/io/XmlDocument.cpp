/*
 * Holds the pugixml tree on the heap and hands out nodes that point into it.
 */
#include "engine/io/XmlDocument.h"

#include <pugixml.hpp>

namespace engine {

XmlDocument::XmlDocument() : m_doc(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

// A moved-from document has a null m_doc and gives an empty node.
XmlNode XmlDocument::Root() const { return XmlNode(m_doc ? m_doc->internal_object() : nullptr); }

XmlNode XmlDocument::Element() const { return XmlNode(m_doc ? m_doc->document_element().internal_object() : nullptr); }

} // namespace engine
