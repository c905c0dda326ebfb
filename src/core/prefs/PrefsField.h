#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/prefs/StoredValue.h"

namespace Tarnwell::PrefsFields {

/// What becomes of a value from a cloud save. Only `Replace` takes it; the others keep the local one.
enum class MergeMethod { Replace, Lowest, Highest, Add };

class ICloudSavableData {
public:
    virtual ~ICloudSavableData() = default;

    virtual std::string GetNameForCloud() const = 0;
    virtual std::string GetValueForCloud() const = 0;
    virtual void MergeWithCloudValue(const StoredValue& value) = 0;
};

/// How an enum is named in the store. Give one by declaring, in the enum's namespace:
///
///     constexpr EnumIdentity IdentityOf(Profile::Mood) { return {"Tarnwell.Moods.Profile+Mood", "Tarnwell.Moods"}; }
struct EnumIdentity {
    std::string_view typeName;
    std::string_view library;
};

namespace detail {

/// What the store gives for a key that it does not hold.
inline constexpr std::string_view c_NullField = "#NULL#";

std::optional<std::string> ReadEntry(const std::string& fieldName);
void WriteEntry(const std::string& fieldName, const StoredValue& value);
void MoveEntry(const std::string& fieldName, const std::string& newFieldName);
void FlushEntries();
void ReportFailedLoad(const std::string& fieldName, const std::exception& failure);

StoredEnum StoreEnum(const EnumIdentity& identity, int value);
[[noreturn]] void ThrowInvalidCast(const StoredValue& stored);

template <class T>
StoredValue ToStored(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return StoreEnum(IdentityOf(value), static_cast<int>(value));
    } else {
        return value;
    }
}

/// An int and an enum may stand in for each other; no other types do.
template <class T>
T FromStored(const StoredValue& stored) {
    [[maybe_unused]] const auto* storedEnum = std::get_if<StoredEnum>(&stored);
    if constexpr (std::is_enum_v<T>) {
        if (storedEnum && storedEnum->typeName != IdentityOf(T{}).typeName) ThrowInvalidCast(stored);
        return static_cast<T>(FromStored<int>(stored));
    } else {
        if constexpr (std::is_same_v<T, int>) {
            if (storedEnum) return storedEnum->value;
        }
        if (const T* value = std::get_if<T>(&stored)) return *value;
        ThrowInvalidCast(stored);
    }
}

}  // namespace detail

/// One named value in the preferences. It is read when it is constructed, and written only by Save.
template <class T>
class PrefsField : public ICloudSavableData {
public:
    /// A missing entry is stored with the default at once. An unreadable one is reported and left as it is.
    PrefsField(std::string fieldName, T defaultValue, MergeMethod mergeMethod = MergeMethod::Replace)
        : m_FieldName(std::move(fieldName)), m_FieldValue(std::move(defaultValue)), m_MergeMethod(mergeMethod) {
        try {
            Load();
        } catch (const std::exception& failure) {
            detail::ReportFailedLoad(m_FieldName, failure);
        }
    }

    /// Moves an entry, if there is one, to another name. Does not flush.
    static void MigrateValue(const std::string& fieldName, const std::string& newFieldName) {
        detail::MoveEntry(fieldName, newFieldName);
    }

    const T& GetValue() const { return m_FieldValue; }
    void SetValue(T value) {
        m_FieldValue = std::move(value);
        m_IsDirty = true;
    }

    /// Writes the value if it was set since the last time; `saveNow` also flushes the store to disk.
    void Save(bool saveNow) {
        if (m_IsDirty) detail::WriteEntry(m_FieldName, detail::ToStored(m_FieldValue));
        m_IsDirty = false;
        if (saveNow) detail::FlushEntries();
    }

    /// Throws engine::FormatError for an entry that is damaged or of another type.
    const T& Load() {
        if (const std::optional<std::string> text = detail::ReadEntry(m_FieldName)) {
            m_FieldValue = detail::FromStored<T>(StringExtensions::Debinarise(*text));
        } else {
            m_IsDirty = true;
            Save(true);
        }
        return m_FieldValue;
    }

    std::string GetNameForCloud() const override { return StringExtensions::Binarise(m_FieldName); }
    std::string GetValueForCloud() const override { return StringExtensions::Binarise(detail::ToStored(m_FieldValue)); }
    void MergeWithCloudValue(const StoredValue& cloudSave) override {
        MergeWithCloudValue(detail::FromStored<T>(cloudSave));
        Save(true);
    }
    virtual void MergeWithCloudValue(const T& cloudSave) {
        if (m_MergeMethod == MergeMethod::Replace) SetValue(cloudSave);
    }

private:
    std::string m_FieldName;
    T m_FieldValue;
    MergeMethod m_MergeMethod;
    bool m_IsDirty = false;
};

class BoolPrefsField final : public PrefsField<bool> {
public:
    using PrefsField::PrefsField;

    void ToggleValue() { SetValue(!GetValue()); }
};

class IntPrefsField final : public PrefsField<int> {
public:
    using PrefsField::PrefsField;

    /// Wraps around.
    void AlterValue(int diff) { SetValue(static_cast<int>(static_cast<unsigned>(GetValue()) + diff)); }
};

class FloatPrefsField final : public PrefsField<float> {
public:
    FloatPrefsField(std::string fieldName, float defaultValue) : PrefsField(std::move(fieldName), defaultValue) {}

    void AlterValue(float diff) { SetValue(GetValue() + diff); }
};

class DoublePrefsField final : public PrefsField<double> {
public:
    using PrefsField::PrefsField;

    /// Rewrites a stored int as a double. Throws for an entry of any other type. Does not flush.
    static void MigrateFromInt(const std::string& fieldName);

    void AlterValue(double val) { SetValue(GetValue() + val); }
};

class DecimalPrefsField final : public PrefsField<Decimal> {
public:
    using PrefsField::PrefsField;

    void AlterValue(const Decimal& val) { SetValue(GetValue() + val); }
};

class StringPrefsField final : public PrefsField<std::string> {
public:
    using PrefsField::PrefsField;
};

/// `T` needs an EnumIdentity.
template <class T>
class EnumPrefsField final : public PrefsField<T> {
    static_assert(std::is_enum_v<T>, "[EnumPrefsField] T must be an enumerated type");

public:
    EnumPrefsField(std::string fieldName, T defaultValue) : PrefsField<T>(std::move(fieldName), defaultValue) {}
};

}  // namespace Tarnwell::PrefsFields
