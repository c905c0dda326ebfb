/*
 * Converts the tree that yaml-cpp parses into the engine's own nodes, each with its key, file and
 * line for error messages. The conversion runs depth first and copies what an alias refers to at
 * each place it is used, so limits on depth and count apply while the tree grows.
 */
#include "engine/content/Node.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/content/Value.h"

namespace engine {
namespace {

/// Aliases can make a small file endless, or enormous.
constexpr int MAX_DEPTH = 100;
constexpr int MAX_VALUES = 1'000'000;

// Serves one file: the counter runs across the whole recursion, and the nodes share a single
// string for the file name.
class Converter {
public:
    explicit Converter(std::string fileName) : m_File(std::make_shared<const std::string>(std::move(fileName))) {}

    Node Convert(const YAML::Node& source, std::string key, int line, int depth) {
        Node node{.key = std::move(key), .file = m_File, .line = line};
        // The root has depth 0, so depth 100 is still accepted and 101 fails. An aliased value
        // counts again at each use.
        if (depth > MAX_DEPTH || ++m_Count > MAX_VALUES) Value(node, {}).Fail("the file is too deep or too large");

        if (source.IsScalar()) {
            node.kind = Node::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const YAML::Node& item : source) {
                node.children.push_back(Convert(item, node.key, item.Mark().line + 1, depth + 1));
            }
        } else if (source.IsMap()) {
            node.kind = Node::Kind::Map;
            for (const auto& entry : source) {
                // The line is that of the key, not the value, which may start further down. The
                // parser counts lines from 0, hence the added 1.
                Node child = Convert(entry.second, entry.first.Scalar(), entry.first.Mark().line + 1, depth + 1);
                if (std::ranges::count(node.children, child.key, &Node::key)) Value(child, {}).Fail("stands twice");
                node.children.push_back(std::move(child));
            }
        }
        // A node that matched no branch keeps the kind `Null`.
        return node;
    }

private:
    std::shared_ptr<const std::string> m_File;
    int m_Count = 0;
};

}  // namespace

Node Node::Parse(const std::string& text, std::string fileName) {
    try {
        // The name is copied, not moved, because the handler below still needs it.
        return Converter(fileName).Convert(YAML::Load(text), {}, 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Node Node::Scalar(std::string text) {
    return {.kind = Kind::Scalar, .text = std::move(text)};
}

}  // namespace engine
