/*
 * Reads JSON text into `Json` trees and prints them again, leaving the syntax to nlohmann. Parsing
 * feeds the library's events to `TreeBuilder`, which keeps a stack of open containers and hands
 * each finished value to the one around it. Printing first copies the tree into the library's own
 * type. Objects are lists of members in order, so a lookup by key walks them. A value of the wrong
 * kind ends in a `FormatError`.
 */
#include "engine/text/Json.h"

#include <memory>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/Numbers.h"

namespace engine {
namespace {

using Native = nlohmann::ordered_json;

/// Trees are walked by recursion, so a hostile text must not choose their depth.
constexpr int MAX_DEPTH = 128;

/// Builds the tree straight from the parser's events, so that an object of n members costs n steps and not n squared.
/// A repeated key keeps its first place and takes its last value.
class TreeBuilder {
public:
    Json TakeRoot() { return std::move(m_Root); }

    // Returning true tells the parser to go on. No event returns false: a refusal leaves as an
    // exception.
    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    // The parser reports whole numbers without a minus sign here. 5 is kept as an integer, while
    // 9223372036854775808, one past the signed range, becomes a double.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Native::binary_t&) { throw FormatError("JSON text holds no binary values"); }

    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& name) {
        // The key waits in its own container until the value is complete, so keys of objects
        // nested in that value do not overwrite it.
        m_Open.back()->key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw FormatError(error.what());
    }

private:
    /// An object or array that is still being read.
    struct Container {
        // The set keeps the address of `members`, so a container must stay where it was built.
        explicit Container(bool isObject) : isObject(isObject), positions(0, KeyHash{&members}, KeyEqual{&members}) {}

        /// Members by their place, hashed and compared by their key.
        struct KeyHash {
            // Points at the list and not at its elements, which move as it grows.
            const Json::Object* members;
            std::size_t operator()(std::size_t at) const { return std::hash<std::string>()((*members)[at].first); }
        };
        struct KeyEqual {
            const Json::Object* members;
            bool operator()(std::size_t a, std::size_t b) const { return (*members)[a].first == (*members)[b].first; }
        };

        bool isObject;
        std::string key;
        Json::Array items;
        Json::Object members;
        std::unordered_set<std::size_t, KeyHash, KeyEqual> positions;
    };

    bool Open(bool isObject) {
        // Checked before the push: 128 open containers are accepted, and the next one throws.
        if (m_Open.size() >= MAX_DEPTH) throw FormatError("The JSON text is nested too deeply");
        // On the heap, so that the hash of its members can point at them.
        m_Open.push_back(std::make_unique<Container>(isObject));
        return true;
    }

    bool Close() {
        // Taken off the stack first, so that `Add` finds the enclosing container on top, or none
        // when this is the root.
        std::unique_ptr<Container> closed = std::move(m_Open.back());
        m_Open.pop_back();
        return closed->isObject ? Add(std::move(closed->members)) : Add(std::move(closed->items));
    }

    bool Add(Json value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
            return true;
        }
        Container& parent = *m_Open.back();
        if (!parent.isObject) {
            parent.items.push_back(std::move(value));
            return true;
        }
        // Appended before the check, since the set hashes a member through its place in the list.
        // For {"a":1,"b":2,"a":3} the third lands at 2, the set answers with 0, the value 3 moves
        // there and the last entry goes: a is 3, b is 2.
        parent.members.emplace_back(std::move(parent.key), std::move(value));
        const auto [first, added] = parent.positions.insert(parent.members.size() - 1);
        if (!added) {
            parent.members[*first].second = std::move(parent.members.back().second);
            parent.members.pop_back();
        }
        return true;
    }

    Json m_Root;
    std::vector<std::unique_ptr<Container>> m_Open;
};

Native ToNative(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Integers are taken before other numbers, because a double would lose digits beyond 2^53.
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();

    Native native;
    if (json.IsArray()) {
        native = Native::array();
        for (const Json& item : json.AsArray()) native.push_back(ToNative(item));
    } else if (json.IsObject()) {
        native = Native::object();
        // Appended, since looking each key up in an ordered object would cost n squared.
        auto& members = native.get_ref<Native::object_t&>();
        members.reserve(json.AsObject().size());
        // Repeated keys are not looked for: an object built with two members of one name prints
        // both.
        for (const auto& [key, value] : json.AsObject()) members.emplace_back(key, ToNative(value));
    }
    return native;
}

}  // namespace

// Goes through the float's text, since a plain cast would turn 0.1f into 0.10000000149011612 and
// print all of it.
Json::Json(float value) : m_Value(ParseNumber<double>(FormatNumber(value))) {}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    try {
        Native::sax_parse(text, &builder);
    } catch (const Native::exception& error) {
        // Keeps the library's exception types from reaching callers.
        throw FormatError(error.what());
    }
    return builder.TakeRoot();
}

std::string Json::ToString(bool indented) const {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced instead of throwing,
    // so `As` can also quote such a text in its message.
    return ToNative(*this).dump(indented ? 4 : -1, ' ', false, Native::error_handler_t::replace);
}

template <class T>
const T& Json::As(const char* kind) const {
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    // The precision cuts the quoted value to 40 characters, as it may be a whole tree.
    throw FormatError(fmt::format("Expected {} in JSON, found {:.40}", kind, ToString()));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int Json::AsInt() const {
    // 3000000000 is read as an integer but throws here instead of wrapping.
    if (!std::in_range<int>(AsInt64())) throw FormatError(fmt::format("{} does not fit in 32 bits", AsInt64()));
    return static_cast<int>(AsInt64());
}

std::int64_t Json::AsInt64() const {
    return As<std::int64_t>("a whole number");
}

double Json::AsDouble() const {
    // A text may write a real number as 2, so integers are accepted. The reverse does not hold:
    // 2.0 throws in `AsInt64`.
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

// Throws when this is no object; null means only that the key is absent. The pointer lasts until
// the object's members change.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw FormatError(fmt::format("The JSON object has no member \"{}\"", key));
}

void Json::Set(std::string_view key, Json value) {
    // A null value turns into an object on its first member. Other kinds throw in `Find` below.
    if (IsNull()) m_Value = Object();
    // `Find` is const, but the member belongs to this object, which is not, so it may be written
    // through the cast. It keeps its place.
    if (const Json* member = Find(key)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        std::get<Object>(m_Value).emplace_back(key, std::move(value));
    }
}

}  // namespace engine
