#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a parsed content file. Code outside the loader reads it through `Value`.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    /// Throws `ContentError` for bad YAML and for a key that stands twice.
    static Node Parse(const std::string& text, std::string fileName);
    /// A value that stands in no file.
    static Node Scalar(std::string text);

    Kind kind = Kind::Null;
    std::string key;  ///< Of a map's entry; a list's items repeat the list's.
    std::string text;
    std::vector<Node> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace engine
