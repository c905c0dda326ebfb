/*
 * Turns single values into text and back for the fields that records name, and builds and checks
 * whole XML documents. The templates in the header walk lists and nested records and come here for
 * the leaves: ParseText and TextOf serve XML, TakeValue serves JSON. Text of the wrong form
 * surfaces as engine::FormatError, which the save store takes as the sign of a damaged record.
 */
#include "core/save/Record.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/Numbers.h"

namespace Tarnwell {

using engine::FormatError;

// Of several children with one name the first counts; null makes Transfer leave the member at its
// present value.
const engine::XmlElement* RecordFields::FindChild(const engine::XmlElement& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.children, name, &engine::XmlElement::name);
    return found == parent.children.end() ? nullptr : &*found;
}

int RecordFields::ParseEnum(std::string_view text, const engine::EnumInfo& info) {
    if (const auto value = info.ValueOf(engine::Trim(text))) return *value;
    throw FormatError(fmt::format("\"{}\" is no {}", text, info.typeName));
}

template <class T>
void RecordFields::ParseText(const std::string& text, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string_view word = engine::Trim(text);
        value = word == "true" || word == "1";
        // `value` is false both for a proper "false" or "0" and for an unknown word, so the words
        // are compared again before throwing.
        if (!value && word != "false" && word != "0") throw FormatError(fmt::format("\"{}\" is no boolean", text));
    } else {
        // XML Schema spells infinity INF, while the number functions here use Infinity; TextOf
        // makes the opposite swap.
        const auto number = engine::TryParseNumber<T>(engine::ReplaceAll(text, "INF", "Infinity"));
        if (!number) throw FormatError(fmt::format("\"{}\" is no {}", text, ItemName<T>()));
        value = *number;
    }
}

template <class T>
std::string RecordFields::TextOf(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return engine::ReplaceAll(engine::FormatNumber(value), "Infinity", "INF");
    } else {
        return fmt::to_string(value);
    }
}

template <class T>
void RecordFields::TakeValue(const engine::Json& json, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        value = json.AsInt();
    } else {
        value = static_cast<T>(json.AsDouble());
    }
}

// The definitions sit outside the header, so another leaf type needs its own line here to link.
#define INSTANTIATE(T)                                             \
    template void RecordFields::ParseText(const std::string&, T&); \
    template std::string RecordFields::TextOf(const T&);           \
    template void RecordFields::TakeValue(const engine::Json&, T&)
INSTANTIATE(bool);
INSTANTIATE(int);
INSTANTIATE(float);
INSTANTIATE(double);
INSTANTIATE(std::string);
#undef INSTANTIATE

std::string detail::WriteRecordDocument(engine::XmlElement root) {
    root.attributes = {{"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"},
                       {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}};
    // Stored records have always declared this encoding, whatever form the preferences keep the text in.
    return engine::WriteXml(root, "utf-16");
}

engine::XmlElement detail::ParseRecordDocument(std::string_view text, const std::type_info& type) {
    engine::XmlElement root = engine::ParseXml(text);
    // The root must bear the short name of the class being read, so renaming a record class makes
    // its stored texts unreadable.
    const std::string expected = engine::ShortTypeName(type);
    if (root.name != expected) throw FormatError(fmt::format("Invalid cast: <{}> is no <{}>", root.name, expected));
    return root;
}

}  // namespace Tarnwell
