/*
 * Converts between XmlElement trees and XML text by way of a pugixml document. Parsing copies
 * everything into strings of its own, so the result outlives that document. Text pieces of an
 * element are joined, and writing puts them before its children, so their place among the children
 * is lost.
 */
#include "engine/text/Xml.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Trees are walked by recursion, so a hostile text must not choose their depth.
constexpr int MAX_DEPTH = 128;

XmlElement Read(pugi::xml_node node, int depth) {
    // The root has depth 0, so 129 levels pass.
    if (depth > MAX_DEPTH) throw FormatError("The XML document is nested too deeply");

    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Read(child, depth + 1));
        } else {
            // Text and CDATA are joined: "<a>x<b/>y</a>" gives "xy".
            element.text += child.value();
        }
    }
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

}  // namespace

XmlElement ParseXml(std::string_view document) {
    pugi::xml_document parsed;
    // White space alone is kept only as the sole content of an element, so indentation between
    // children does not become text.
    const pugi::xml_parse_result result = parsed.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) throw FormatError(fmt::format("Bad XML at byte {}: {}", result.offset, result.description()));
    // pugixml accepts several top-level elements, so this is checked here.
    if (parsed.document_element().next_sibling()) throw FormatError("The XML document has more than one root");
    return Read(parsed.document_element(), 0);
}

std::string WriteXml(const XmlElement& root, std::string_view declaredEncoding) {
    pugi::xml_document document;
    Write(root, document);

    std::ostringstream body;
    // The declaration is left out because the next line writes it with the caller's encoding name.
    document.save(body, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return fmt::format("<?xml version=\"1.0\" encoding=\"{}\"?>\n{}", declaredEncoding, TrimEnd(body.str()));
}

}  // namespace engine
