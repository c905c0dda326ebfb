#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/Strings.h"

namespace engine {

/// An element of a document that holds data: it has a text or children, and comments are dropped.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

/// Gives the root. The text is UTF-8 whatever its declaration says. Throws FormatError unless it is well formed.
XmlElement ParseXml(std::string_view document);

/// An indented document. `declaredEncoding` is only what the declaration says: the text is UTF-8 like any other.
std::string WriteXml(const XmlElement& root, std::string_view declaredEncoding = "utf-8");

}  // namespace engine
