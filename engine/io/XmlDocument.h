#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/io/XmlNode.h"

namespace pugi {
class xml_document;
}

namespace engine {

// A parsed XML document (made by Xml::Parse); its nodes are views into it.
class XmlDocument {
public:
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document node: select from it with absolute or relative paths.
    XmlNode Root() const;
    // The top element.
    XmlNode Element() const;
    std::vector<XmlNode> Select(std::string_view path) const { return Root().Select(path); }
    XmlNode SelectOne(std::string_view path) const { return Root().SelectOne(path); }

private:
    friend class Xml;
    XmlDocument();
    std::unique_ptr<pugi::xml_document> m_doc;
};

} // namespace engine
