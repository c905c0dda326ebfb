/*
 * Keeps the preference entries that the field templates read and write. Names and values both go
 * through Binarise, so an entry is found only by encoding its name in the same way. Writing,
 * moving and migrating leave the flush to the caller.
 */
#include "core/prefs/PrefsField.h"

#include "core/base/Debug.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"

namespace Tarnwell::PrefsFields {

using engine::Prefs;
using StringExtensions::Binarise;

namespace detail {

std::optional<std::string> ReadEntry(const std::string& fieldName) {
    std::string text = Prefs().GetString(Binarise(fieldName), std::string(c_NullField));
    // The placeholder cannot be mistaken for an entry, as # does not occur in Base64.
    if (text == c_NullField) return std::nullopt;
    return text;
}

void WriteEntry(const std::string& fieldName, const StoredValue& value) {
    Prefs().SetString(Binarise(fieldName), Binarise(value));
}

void MoveEntry(const std::string& fieldName, const std::string& newFieldName) {
    std::optional<std::string> text = ReadEntry(fieldName);
    if (!text) return;
    // In this order, a move to the same name keeps the entry.
    Prefs().Delete(Binarise(fieldName));
    Prefs().SetString(Binarise(newFieldName), std::move(*text));
}

void FlushEntries() {
    Prefs().Flush();
}

void ReportFailedLoad(const std::string& fieldName, const std::exception& failure) {
    Debug::LogErrorCat("Loading of ", fieldName, " failed. Resetting to default values");
    Debug::LogError(failure.what());
}

StoredEnum StoreEnum(const EnumIdentity& identity, int value) {
    return {std::string(identity.typeName),
            fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", identity.library), value};
}

void ThrowInvalidCast(const StoredValue& stored) {
    // The variant's index picks the word, so these must follow the order of the alternatives in
    // StoredValue; the assertion checks only their number.
    constexpr std::string_view KINDS[] = {"bool", "int", "float", "double", "decimal", "string", "enum"};
    static_assert(std::size(KINDS) == std::variant_size_v<StoredValue>);
    throw engine::FormatError(fmt::format("Invalid cast: the {} is not of the field's type", KINDS[stored.index()]));
}

}  // namespace detail

void DoublePrefsField::MigrateFromInt(const std::string& fieldName) {
    const std::optional<std::string> text = detail::ReadEntry(fieldName);
    if (!text) return;
    // A second run throws, because the entry is then a double and no longer an int.
    detail::WriteEntry(fieldName, static_cast<double>(detail::FromStored<int>(StringExtensions::Debinarise(*text))));
}

}  // namespace Tarnwell::PrefsFields
