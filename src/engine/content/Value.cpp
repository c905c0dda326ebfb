/*
 * Gives loading code a checked view of parsed content nodes. A Value is a pointer to a Node plus
 * the scope for references, and Items, Entries and Find pass that scope on to the child Values
 * they create. Shape checks end in Fail, which throws a ContentError that locates the node.
 */
#include "engine/content/Value.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Node.h"

namespace engine {
namespace {

std::vector<Value> ChildrenOf(const Value& value) {
    std::vector<Value> values;
    values.reserve(value.Source().children.size());
    for (const Node& child : value.Source().children) values.emplace_back(child, value.Where());
    return values;
}

}  // namespace

bool Value::IsNull() const {
    return m_Node->kind == Node::Kind::Null;
}

bool Value::IsScalar() const {
    return m_Node->kind == Node::Kind::Scalar;
}

bool Value::IsList() const {
    return m_Node->kind == Node::Kind::List;
}

bool Value::IsMap() const {
    return m_Node->kind == Node::Kind::Map;
}

const std::string& Value::Text() const {
    // Null is tested first, because it would also fail the scalar test and get the vaguer message.
    if (IsNull()) Fail("has no value (a text that begins with # needs quotes)");
    if (!IsScalar()) Fail("expected a single value");
    return m_Node->text;
}

std::vector<Value> Value::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return ChildrenOf(*this);
}

std::vector<Value> Value::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return ChildrenOf(*this);
}

const std::string& Value::Key() const {
    return m_Node->key;
}

std::optional<Value> Value::Find(std::string_view key) const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    // The first match wins if a key occurs twice. The result points into this node's children, so
    // it must not outlive them.
    const auto child = std::ranges::find(m_Node->children, key, &Node::key);
    return child == m_Node->children.end() ? std::nullopt : std::optional(Value(*child, m_Scope));
}

Value Value::operator[](std::string_view key) const {
    const auto value = Find(key);
    if (!value) Fail(fmt::format("`{}` is missing", key));
    return *value;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Value& entry : Entries()) {
        if (std::ranges::find(keys, entry.Key()) != keys.end()) continue;
        // Failing on the entry instead of the map makes the message show the unknown field's own
        // line and key.
        entry.Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
    }
}

void Value::Fail(std::string_view problem) const {
    // A node without a file has no position to report, so the problem stands alone.
    if (!m_Node->file) throw ContentError(std::string(problem));
    const std::string field = Key().empty() ? "" : Key() + ": ";
    throw ContentError(fmt::format("{}:{}: {}{}", *m_Node->file, m_Node->line, field, problem));
}

}  // namespace engine
