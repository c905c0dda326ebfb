/*
 * Keeps a game's record as serialized text under a preferences key, and tracks which skins it has
 * unlocked. Read gives null both for an absent key and for text with a format error, which makes
 * Load build and store a fresh record. Adopt takes ownership first, then runs the callback and
 * raises the event.
 */
#include "meta/templates/BaseData.h"

#include <algorithm>

#include "core/save/Save.h"
#include "engine/host/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "meta/templates/Skins.h"

namespace Tarnwell::Templates::Core {
namespace {

/// Earlier ones are kept too, since whoever loaded them may still refer to them.
engine::Static<std::vector<std::unique_ptr<BaseData>>> s_LoadedRecords;

}  // namespace

void BaseData::ListFields(RecordFields& fields) {
    fields.Field("Version", Version);
    fields.Field("Coins", Coins);
    fields.Field("CurrentSkinId", CurrentSkinId);
    fields.Field("UnlockedSkins", UnlockedSkins);
    fields.Field("FirstConnection", FirstConnection);
    fields.Field("Haptics", Haptics);
    fields.Field("Sounds", Sounds);
}

bool BaseData::HasUnlockedSkin(const BaseSkin& skin) const {
    return std::ranges::find(UnlockedSkins, skin.GetID()) != UnlockedSkins.end();
}

void BaseData::UnlockSkin(const BaseSkin& skin) {
    if (HasUnlockedSkin(skin)) return;
    UnlockedSkins.push_back(skin.GetID());
    // In a scene without a skin manager the unlock is still recorded, merely not announced.
    if (const auto skins = SkinManager::Instance()) skins->OnSkinUnlocked.Raise(skin.GetID());
}

std::unique_ptr<BaseData> Save::Read(const Reader& read, std::string_view keyName) {
    if (!engine::Prefs().Has(keyName)) return nullptr;
    try {
        return read(engine::Prefs().GetString(keyName));
    } catch (const engine::FormatError& error) {
        // Must happen before Load goes on, as the fresh record is stored under the same key and
        // replaces this text.
        Brackenmill::SaveSystem::Save::KeepAside(keyName, error.what());
        return nullptr;
    }
}

BaseData& Save::Adopt(std::unique_ptr<BaseData> record, const std::function<void()>& whenLoad) {
    // The vector holds pointers, so the reference stays valid when later loads make it grow.
    BaseData& adopted = *s_LoadedRecords->emplace_back(std::move(record));
    if (whenLoad) whenLoad();
    OnLoad.Raise();
    return adopted;
}

void Save::Store(const BaseData& data, std::string_view keyName) {
    // While SaveType is still null, typeid gives the record's dynamic class, not BaseData, because
    // the class is polymorphic.
    engine::Prefs().SetString(keyName, StringExtensions::XMLSerialize(data, *SaveType ? **SaveType : typeid(data)));
}

void Save::StampAndStore(BaseData& data, std::string_view keyName) {
    data.Version = engine::App().Version();
    Store(data, keyName);
}

void Save::Delete(std::string_view keyName) {
    engine::Prefs().Delete(keyName);
}

}  // namespace Tarnwell::Templates::Core
