#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/save/BaseData.h"
#include "core/save/Record.h"
#include "engine/base/Event.h"
#include "engine/base/Static.h"

namespace Brackenmill::SaveSystem {

namespace Serializer {

template <class T>
std::string Serialize(const T& toSerialize, const std::type_info& type) {
    return StringExtensions::XMLSerialize(toSerialize, type);
}

template <class T>
std::unique_ptr<T> Deserialize(std::string_view toDeserialize) {
    return StringExtensions::XMLDeserialize<T>(toDeserialize);
}

}  // namespace Serializer

/// Keeps a record as one XML text in the preferences.
class Save {
public:
    static constexpr std::string_view KEYNAME = "SAVE";
    /// A text that cannot be read is kept under its key with this ending, and a number if that is taken too.
    static constexpr std::string_view DAMAGED_SUFFIX = "_DAMAGED";

    /// The stored record, or else a fresh one that is stored at once. It becomes the current record, lasts as long as
    /// the application, and makes `T` the class to store. A damaged text is reported and kept aside.
    template <std::derived_from<BaseData> T>
    static T& Load(const std::function<void()>& whenLoad = {}, std::string_view keyName = KEYNAME) {
        *m_SaveType = &typeid(T);
        return static_cast<T&>(LoadRecord(
            Serializer::Deserialize<T>, [] { return std::make_unique<T>(); }, whenLoad, keyName));
    }

    /// Does not flush the preferences. Throws while `m_SaveType` is not set.
    static void Store(const BaseData& data, std::string_view keyName = KEYNAME);

    /// Copies what is under a key, of whatever kind, to a free key beside it, and reports why.
    static void KeepAside(std::string_view keyName, std::string_view problem);

    /// Both leave the record in memory as it is.
    static void Delete(std::string_view keyName);
    static void DeleteKey(std::string_view keyName) { Delete(keyName); }

    /// Names the root of the stored document.
    static inline engine::Static<const std::type_info*> m_SaveType;
    static inline engine::Event<> onLoaded;

private:
    using Reader = std::function<std::unique_ptr<BaseData>(std::string_view)>;
    using Maker = std::function<std::unique_ptr<BaseData>()>;

    static BaseData& LoadRecord(const Reader& read, const Maker& make, const std::function<void()>& whenLoad,
                                std::string_view keyName);
    static std::unique_ptr<BaseData> ReadOrKeepAside(const Reader& read, std::string_view keyName);
};

}  // namespace Brackenmill::SaveSystem
