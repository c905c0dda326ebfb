#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/Record.h"
#include "engine/base/Event.h"
#include "engine/base/Static.h"

namespace Tarnwell::Templates::Core {

class BaseSkin;

/// What a host game remembers; a host derives its own record from it. Making a record makes it the current one.
class BaseData : public engine::Trackable {
public:
    BaseData() { s_Instance = this; }

    /// Throws before a record is loaded.
    static BaseData& Instance() { return *s_Instance; }

    /// Names what is stored. An override calls its base first.
    virtual void ListFields(RecordFields& fields);

    bool HasUnlockedSkin(const BaseSkin& skin) const;
    /// Tells the scene's skin manager, unless the skin was unlocked already.
    void UnlockSkin(const BaseSkin& skin);

    std::string Version = "0.0.0";  ///< Of the application that last stored the record.
    int Coins = 0;
    int CurrentSkinId = 0;
    std::vector<int> UnlockedSkins;  ///< Ids, in the order of unlocking.
    bool FirstConnection = false;    ///< For the host's own use.
    bool Haptics = true;
    bool Sounds = true;

private:
    static inline engine::Ref<BaseData> s_Instance;
};

/// Keeps the record as one XML text in the preferences. The key is also that of the older layer's record, so a program
/// that hosts both gives each a preferences file of its own.
class Save {
public:
    static constexpr std::string_view KEYNAME = "SAVE";

    /// The stored record, or else a fresh one that is stored at once. It lasts as long as the application, and makes
    /// `T` the `SaveType`. A text that cannot be read is reported and kept aside.
    template <std::derived_from<BaseData> T>
    static T& Load(const std::function<void()>& whenLoad = {}, std::string_view keyName = KEYNAME) {
        *SaveType = &typeid(T);
        std::unique_ptr<BaseData> stored = Read(StringExtensions::XMLDeserialize<T>, keyName);
        if (!stored) {
            stored = std::make_unique<T>();
            StampAndStore(*stored, keyName);
        }
        return static_cast<T&>(Adopt(std::move(stored), whenLoad));
    }

    /// Neither flushes the preferences.
    static void Store(const BaseData& data, std::string_view keyName = KEYNAME);
    static void StampAndStore(BaseData& data, std::string_view keyName = KEYNAME);

    static void Delete(std::string_view keyName);
    static void DeleteKey(std::string_view keyName) { Delete(keyName); }

    /// Names the root of the stored document; until a record is loaded, each record's own class does.
    static inline engine::Static<const std::type_info*> SaveType;
    static inline engine::Event<> OnLoad;

private:
    using Reader = std::function<std::unique_ptr<BaseData>(std::string_view)>;

    static std::unique_ptr<BaseData> Read(const Reader& read, std::string_view keyName);
    static BaseData& Adopt(std::unique_ptr<BaseData> record, const std::function<void()>& whenLoad);
};

}  // namespace Tarnwell::Templates::Core
