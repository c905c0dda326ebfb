/*
 * Turns one value into a byte stream wrapped in Base64, and back. Writer emits a header, the
 * records for the value and an end mark: numbers and bools go out as a class with named members,
 * strings as one record, enums as a library record followed by a class. Reader walks the same
 * layout but picks out only names and values. Debinarise then writes the result again and compares
 * the bytes, so a change to Writer's output also changes which stored texts can be read.
 */
#include "core/prefs/StoredValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#include "engine/text/Base64.h"

using Tarnwell::Decimal;
using Tarnwell::PrefsFields::StoredEnum;
using Tarnwell::PrefsFields::StoredValue;

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied into the stream as they lie in memory");

// These numbers go into the stream as single bytes, so changing one makes existing texts
// unreadable.
enum class RecordType : std::uint8_t { Header = 0, SystemClass = 4, Class = 5, String = 6, End = 11, Library = 12 };
enum class Primitive : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };

constexpr std::uint8_t PRIMITIVE_MEMBER = 0;
constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;
constexpr std::array HEADER{ROOT_ID, -1, 1, 0};  // Root, no header array, version 1.0.

/// A class whose members are all of one primitive type.
struct Layout {
    std::string_view name;
    std::span<const std::string_view> members;
    Primitive primitive;
};

constexpr std::string_view BOXED_MEMBERS[] = {"m_value"};
// The words of a decimal follow in the order of these names, so ToWords has to give them as flags,
// hi, lo, mid.
constexpr std::string_view DECIMAL_MEMBERS[] = {"flags", "hi", "lo", "mid"};
constexpr std::string_view ENUM_MEMBERS[] = {"value__"};

constexpr Layout BOOLEAN{"System.Boolean", BOXED_MEMBERS, Primitive::Boolean};
constexpr Layout INT32{"System.Int32", BOXED_MEMBERS, Primitive::Int32};
constexpr Layout SINGLE{"System.Single", BOXED_MEMBERS, Primitive::Single};
constexpr Layout DOUBLE{"System.Double", BOXED_MEMBERS, Primitive::Double};
constexpr Layout DECIMAL{"System.Decimal", DECIMAL_MEMBERS, Primitive::Int32};

class Writer {
public:
    // Callable on a temporary only, because the bytes are moved out and the writer is spent.
    std::vector<std::uint8_t> Stream(const StoredValue& value) && {
        Put(RecordType::Header, HEADER);
        std::visit([this](const auto& root) { Root(root); }, value);
        Put(RecordType::End);
        return std::move(m_Bytes);
    }

private:
    void Root(bool value) { SystemClass(BOOLEAN, value); }
    void Root(int value) { SystemClass(INT32, value); }
    void Root(float value) { SystemClass(SINGLE, value); }
    void Root(double value) { SystemClass(DOUBLE, value); }
    void Root(const Decimal& value) { SystemClass(DECIMAL, value.ToWords()); }
    void Root(const std::string& value) {
        Put(RecordType::String, ROOT_ID);
        Text(value);
    }
    void Root(const StoredEnum& value) {
        Put(RecordType::Library, LIBRARY_ID);
        Text(value.libraryName);
        Class(RecordType::Class, {value.typeName, ENUM_MEMBERS, Primitive::Int32});
        // The library's id stands between the member tables and the value, and ties the class to
        // the library record above.
        Put(LIBRARY_ID, value.value);
    }

    void SystemClass(const Layout& layout, const auto& value) {
        Class(RecordType::SystemClass, layout);
        Put(value);
    }

    void Class(RecordType record, const Layout& layout) {
        Put(record, ROOT_ID);
        Text(layout.name);
        // Put writes as many bytes as its argument has, so without the cast a 64-bit size would
        // take eight bytes where Reader expects four.
        Put(static_cast<int>(layout.members.size()));
        for (const std::string_view member : layout.members) Text(member);
        // First a kind for every member, then a type for every member: a decimal gives 0 0 0 0 8 8
        // 8 8.
        m_Bytes.insert(m_Bytes.end(), layout.members.size(), PRIMITIVE_MEMBER);
        m_Bytes.insert(m_Bytes.end(), layout.members.size(), static_cast<std::uint8_t>(layout.primitive));
    }

    void Text(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits at a time, lowest first, with the top bit set while more follow: a length of
        // 300 becomes AC 02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }

    template <class... T>
    void Put(const T&... values) {
        (std::ranges::copy(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(values), std::back_inserter(m_Bytes)),
         ...);
    }

    std::vector<std::uint8_t> m_Bytes;
};

/// Picks the value out of a stream and steps over the rest, which Debinarise checks by writing the value again.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_Rest(bytes) {}

    StoredValue Value() {
        Take(sizeof(RecordType) + sizeof(HEADER));
        const auto record = Get<RecordType>();
        // The three kinds of record all go on with an id and a text, which is the string itself,
        // the library's name or the class's name.
        std::string text = IdAndText();
        if (record == RecordType::String) return text;
        if (record == RecordType::Library) return Enum(std::move(text));

        SkipMembers();
        if (text == BOOLEAN.name) return Get<std::uint8_t>() != 0;
        if (text == INT32.name) return Get<int>();
        if (text == SINGLE.name) return Get<float>();
        if (text == DOUBLE.name) return Get<double>();
        if (text == DECIMAL.name) return Decimal(Get<Decimal::Words>());
        throw engine::FormatError("The stored value is of an unknown type");
    }

private:
    StoredEnum Enum(std::string libraryName) {
        Take(sizeof(RecordType));
        std::string typeName = IdAndText();
        SkipMembers();
        Take(sizeof(LIBRARY_ID));
        return {std::move(typeName), std::move(libraryName), Get<int>()};
    }

    void SkipMembers() {
        // A damaged count cannot keep the loop going for long: each Text takes at least one byte,
        // and Take throws when none is left.
        const std::size_t count = Get<std::uint32_t>();
        for (std::size_t i = 0; i < count; ++i) Text();
        Take(count * (sizeof(PRIMITIVE_MEMBER) + sizeof(Primitive)));
    }

    std::string IdAndText() {
        Take(sizeof(ROOT_ID));
        return Text();
    }

    std::string Text() {
        std::uint64_t length = 0;
        // Five groups of seven bits make 35, hence the 64-bit length. AC 02 gives 44 + 2 * 128 =
        // 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Get<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) break;
        }
        const auto bytes = Take(length);
        return {bytes.begin(), bytes.end()};
    }

    template <class T>
    T Get() {
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::ranges::copy(Take(sizeof(T)), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > m_Rest.size()) throw engine::FormatError("The stored value is cut short");
        const auto taken = m_Rest.first(count);
        m_Rest = m_Rest.subspan(count);
        return taken;
    }

    std::span<const std::uint8_t> m_Rest;
};

}  // namespace

std::string StringExtensions::Binarise(const StoredValue& value) {
    return engine::EncodeBase64(Writer().Stream(value));
}

StoredValue StringExtensions::Debinarise(std::string_view value) {
    const std::vector<std::uint8_t> bytes = engine::DecodeBase64(value);
    StoredValue result = Reader(bytes).Value();
    // Catches whatever Reader stepped over, such as ids, member names and bytes after the value. A
    // bool stored as 2 reads as true, is written as 1 and is refused.
    if (Writer().Stream(result) != bytes) throw engine::FormatError("The stored value is damaged");
    return result;
}
