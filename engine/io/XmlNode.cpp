/*
 * Answers reads on one pugixml node by wrapping the stored raw pointer in a pugixml handle for
 * each call. A null pointer makes an empty handle, whose lookups fail and so lead to the defaults.
 */
#include "engine/io/XmlNode.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// pugixml takes null-terminated names, which a string_view does not promise, hence the copy.
std::string Str(std::string_view s) { return std::string(s); }

} // namespace

std::string XmlNode::Name() const { return Node(m_node).name(); }

std::string XmlNode::Text(std::string_view def) const {
    pugi::xml_text t = Node(m_node).text();
    // An element without text, such as <a/>, also gives def.
    return t ? std::string(t.get()) : Str(def);
}

std::string XmlNode::Attr(std::string_view name, std::string_view def) const {
    pugi::xml_attribute a = Node(m_node).attribute(Str(name).c_str());
    // An attribute that is present but empty gives "", not def.
    return a ? std::string(a.value()) : Str(def);
}

int XmlNode::AttrInt(std::string_view name, int def) const {
    // def stands in only for a missing attribute: one holding "abc" reads as 0.
    return Node(m_node).attribute(Str(name).c_str()).as_int(def);
}

float XmlNode::AttrFloat(std::string_view name, float def) const {
    return Node(m_node).attribute(Str(name).c_str()).as_float(def);
}

bool XmlNode::HasAttr(std::string_view name) const {
    return static_cast<bool>(Node(m_node).attribute(Str(name).c_str()));
}

XmlNode XmlNode::Child(std::string_view name) const {
    return XmlNode(Node(m_node).child(Str(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> out;
    for (pugi::xml_node c : Node(m_node).children()) {
        // Text and comment nodes are skipped; an empty name takes every child element.
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) out.emplace_back(c.internal_object());
    }
    return out;
}

std::vector<XmlNode> XmlNode::Select(std::string_view path) const {
    std::vector<XmlNode> out;
    if (m_node == nullptr) return out;
    try {
        for (const pugi::xpath_node& x : Node(m_node).select_nodes(Str(path).c_str())) {
            // A path such as "item/@id" matches attributes, which have no node() and are dropped.
            if (x.node()) out.emplace_back(x.node().internal_object());
        }
    } catch (const pugi::xpath_exception& e) {
        Log::Error("Xml: bad path \"" + Str(path) + "\": " + e.what());
    }
    return out;
}

XmlNode XmlNode::SelectOne(std::string_view path) const {
    // Runs the whole selection before keeping the first result.
    auto all = Select(path);
    return all.empty() ? XmlNode() : all.front();
}

} // namespace engine
