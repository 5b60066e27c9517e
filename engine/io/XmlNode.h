#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

// A view of one element of a loaded document; valid while the document lives.
// An empty node (a failed lookup) answers every read with the default.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }
    std::string Name() const;
    // The element's text content.
    std::string Text(std::string_view def = "") const;
    std::string Attr(std::string_view name, std::string_view def = "") const;
    int AttrInt(std::string_view name, int def = 0) const;
    float AttrFloat(std::string_view name, float def = 0) const;
    bool HasAttr(std::string_view name) const;

    XmlNode Child(std::string_view name) const;
    std::vector<XmlNode> Children(std::string_view name = {}) const;
    // XPath relative to this node ("item[@id='3']", "//level/card").
    // A malformed path is logged and selects nothing.
    std::vector<XmlNode> Select(std::string_view path) const;
    XmlNode SelectOne(std::string_view path) const;

private:
    pugi::xml_node_struct* m_node = nullptr;
};

} // namespace engine
