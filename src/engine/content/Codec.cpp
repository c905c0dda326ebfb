/*
 * Turns the text or list held by a `Value` into numbers, vectors, colours and similar plain
 * values. `Codec<T>::Read` reaches these overloads through the target's type. Compound targets ask
 * `Value::As` for a simpler type, so a colour goes through a vector and a vector through an array.
 * Bad input ends in `Value::Fail`, which does not return, so the code after a check can rely on
 * it.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include "engine/text/Numbers.h"

namespace engine::detail {
namespace {

template <class T>
T ReadNumber(const Value& value, std::string_view kind) {
    const auto number = TryParseNumber<T>(value.Text());
    // Text that parses as NaN is refused like text that does not parse. For whole numbers the NaN
    // test is never true.
    if (!number || std::isnan(static_cast<double>(*number))) {
        value.Fail(fmt::format("expected {}, not \"{}\"", kind, value.Text()));
    }
    return *number;
}

template <int N, class T>
void ReadVector(const Value& value, glm::vec<N, T>& target) {
    if (value.IsScalar()) {
        target = glm::vec<N, T>(value.As<T>());
        return;
    }
    // The array codec demands exactly N items, so a list of two fails for a Vec3 instead of
    // leaving a part unset.
    const auto numbers = value.As<std::array<T, N>>();
    for (int i = 0; i < N; ++i) target[i] = numbers[i];
}

}  // namespace

int ReadEnum(const Value& value, const EnumInfo& info) {
    if (const auto found = info.ValueOf(value.Text())) return *found;
    std::vector<std::string_view> names;
    for (const auto& entry : info.entries) names.push_back(entry.name);
    value.Fail(fmt::format("\"{}\" is not a {}: {}", value.Text(), info.typeName, fmt::join(names, ", ")));
}

long long ReadInteger(const Value& value, long long min, unsigned long long max) {
    const auto number = ReadNumber<std::int64_t>(value, "a whole number");
    // The upper limit may be more than long long can hold, so that test is unsigned. Without the
    // check for a positive number, -5 would turn into a huge unsigned value and fail even for a
    // range of -128 to 127.
    if (number < min || (number > 0 && static_cast<unsigned long long>(number) > max)) value.Fail("is out of range");
    return number;
}

void ReadPlain(const Value& value, bool& target) {
    if (value.Text() != "true" && value.Text() != "false") value.Fail("expected true or false");
    target = value.Text() == "true";
}

void ReadPlain(const Value& value, float& target) {
    target = ReadNumber<float>(value, "a number");
}

void ReadPlain(const Value& value, double& target) {
    target = ReadNumber<double>(value, "a number");
}

void ReadPlain(const Value& value, std::string& target) {
    target = value.Text();
}

void ReadPlain(const Value& value, Vec2& target) {
    ReadVector(value, target);
}

void ReadPlain(const Value& value, Vec3& target) {
    ReadVector(value, target);
}

void ReadPlain(const Value& value, Vec4& target) {
    ReadVector(value, target);
}

void ReadPlain(const Value& value, Vec2i& target) {
    ReadVector(value, target);
}

void ReadPlain(const Value& value, Vec3i& target) {
    ReadVector(value, target);
}

void ReadPlain(const Value& value, Quat& target) {
    target = FromEuler(value.As<Vec3>());
}

void ReadPlain(const Value& value, Color& target) {
    if (value.IsList()) {
        // Three numbers get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1). Any other count goes
        // to Vec4, which takes only four.
        target = Color::FromVec4(value.Items().size() == 3 ? Vec4(value.As<Vec3>(), 1) : value.As<Vec4>());
        return;
    }
    const auto color = Color::Parse(value.Text());
    if (!color) value.Fail("expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    target = *color;
}

void ReadPlain(const Value& value, Rect& target) {
    const auto numbers = value.As<std::array<float, 4>>();
    target = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace engine::detail
