#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/content/Type.h"
#include "engine/text/Json.h"
#include "engine/text/Xml.h"

namespace Tarnwell {

/// Reads or writes a record, as XML or as JSON. A record is a class that names its stored members, in stored order:
///
///     void ListFields(Tarnwell::RecordFields& fields) {
///         fields.Field("coins", coins);
///         fields.Field("unlocked", unlocked);
///     }
///
/// A member is a bool, int, float, double, string, enum with ENGINE_ENUM, another record, or a vector of those.
/// Reading skips what the record does not know and leaves alone what the document lacks; a value of the wrong form
/// throws engine::FormatError.
class RecordFields {
public:
    using Document = std::variant<const engine::XmlElement*, engine::XmlElement*, const engine::Json*, engine::Json*>;

    /// A const document is read, any other is written.
    explicit RecordFields(Document document) : m_Document(document) {}

    template <class T>
    void Field(std::string_view name, T& value) {
        std::visit([&](auto* document) { Transfer(*document, name, value); }, m_Document);
    }

    template <class T>
    static void Read(const engine::XmlElement& element, T& value) {
        if constexpr (IS_LIST<T>) {
            // Stored entries follow those that the constructor made.
            for (const engine::XmlElement& child : element.children) {
                if (child.name == ItemName<typename T::value_type>()) AppendItem(child, value);
            }
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ParseEnum(element.text, engine::EnumInfoOf<T>()));
        } else if constexpr (IS_RECORD<T>) {
            RecordFields fields(&element);
            value.ListFields(fields);
        } else {
            ParseText(element.text, value);
        }
    }

    template <class T>
    static void Read(const engine::Json& json, T& value) {
        if constexpr (IS_LIST<T>) {
            value.clear();
            for (const engine::Json& item : json.AsArray()) AppendItem(item, value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(json.AsInt());
        } else if constexpr (IS_RECORD<T>) {
            RecordFields fields(&json);
            value.ListFields(fields);
        } else {
            TakeValue(json, value);
        }
    }

    template <class T>
    static engine::XmlElement ToXml(std::string_view name, const T& value) {
        engine::XmlElement element{.name = std::string(name)};
        if constexpr (IS_LIST<T>) {
            using Item = typename T::value_type;
            for (const auto& item : value) element.children.push_back(ToXml<Item>(ItemName<Item>(), item));
        } else if constexpr (std::is_enum_v<T>) {
            element.text = engine::EnumName(value);
        } else if constexpr (IS_RECORD<T>) {
            WriteFields(value, &element);
        } else {
            element.text = TextOf(value);
        }
        return element;
    }

    template <class T>
    static engine::Json ToJson(const T& value) {
        if constexpr (IS_LIST<T>) {
            engine::Json::Array items;
            for (const auto& item : value) items.push_back(ToJson<typename T::value_type>(item));
            return items;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (IS_RECORD<T>) {
            engine::Json object = engine::Json::Object();
            WriteFields(value, &object);
            return object;
        } else {
            return value;
        }
    }

private:
    template <class T>
    static constexpr bool IS_RECORD = requires(T record, RecordFields fields) {
        record.ListFields(fields);
    };
    template <class T>
    static constexpr bool IS_LIST = !std::is_same_v<T, std::string> && requires(T list) {
        list.pop_back();
    };

    static void Transfer(const engine::XmlElement& parent, std::string_view name, auto& value) {
        if (const engine::XmlElement* element = FindChild(parent, name)) Read(*element, value);
    }
    static void Transfer(engine::XmlElement& parent, std::string_view name, auto& value) {
        parent.children.push_back(ToXml(name, value));
    }
    static void Transfer(const engine::Json& parent, std::string_view name, auto& value) {
        if (const engine::Json* member = parent.Find(name); member && !member->IsNull()) Read(*member, value);
    }
    static void Transfer(engine::Json& parent, std::string_view name, auto& value) { parent.Set(name, ToJson(value)); }

    template <class T>
    static void WriteFields(const T& record, Document target) {
        // One list serves both directions, so it cannot be const; writing changes nothing.
        RecordFields fields(target);
        const_cast<T&>(record).ListFields(fields);
    }

    template <class Item>
    static void AppendItem(const auto& source, std::vector<Item>& list) {
        Item item{};
        Read(source, item);
        list.push_back(std::move(item));
    }

    template <class Item>
    static std::string ItemName() {
        if (std::is_same_v<Item, bool>) return "boolean";
        if (std::is_same_v<Item, std::string>) return "string";
        return engine::ShortTypeName(typeid(Item));
    }

    static const engine::XmlElement* FindChild(const engine::XmlElement& parent, std::string_view name);
    static int ParseEnum(std::string_view text, const engine::EnumInfo& info);

    // For bool, int, float, double and string.
    template <class T>
    static void ParseText(const std::string& text, T& value);
    template <class T>
    static std::string TextOf(const T& value);
    template <class T>
    static void TakeValue(const engine::Json& json, T& value);

    Document m_Document;
};

namespace detail {
std::string WriteRecordDocument(engine::XmlElement root);
engine::XmlElement ParseRecordDocument(std::string_view text, const std::type_info& type);
}  // namespace detail

}  // namespace Tarnwell

namespace StringExtensions {

/// A document whose root is named after `type`, with one element for each field of the record.
template <class T>
std::string XMLSerialize(const T& toSerialize, const std::type_info& type = typeid(T)) {
    return Tarnwell::detail::WriteRecordDocument(
        Tarnwell::RecordFields::ToXml(engine::ShortTypeName(type), toSerialize));
}

/// Empty for a document that says it holds nothing. Throws engine::FormatError for a damaged one or one of another
/// type.
template <class T>
std::unique_ptr<T> XMLDeserialize(std::string_view toDeserialize) {
    const engine::XmlElement root = Tarnwell::detail::ParseRecordDocument(toDeserialize, typeid(T));
    for (const auto& [name, value] : root.attributes) {
        if (name == "xsi:nil" && value == "true") return nullptr;
    }
    auto record = std::make_unique<T>();
    Tarnwell::RecordFields::Read(root, *record);
    return record;
}

}  // namespace StringExtensions
