/*
 * Loads a record from the preferences, makes it the current one, and writes records back as XML.
 * Load sets `m_SaveType` before LoadRecord runs, since a fresh record goes through Store, which
 * needs it. A text that fails to parse is copied to a spare key before the fresh record overwrites
 * the original.
 */
#include "core/save/Save.h"

#include <stdexcept>
#include <vector>

#include "core/base/Debug.h"
#include "engine/host/Application.h"
#include "engine/storage/Preferences.h"

namespace Brackenmill::SaveSystem {

using engine::Prefs;

namespace {

/// Earlier ones are kept too, since whoever loaded them may still refer to them.
engine::Static<std::vector<std::unique_ptr<BaseData>>> s_LoadedRecords;

// With SAVE_DAMAGED taken, tries SAVE_DAMAGED_2, then SAVE_DAMAGED_3, until a key is free.
std::string UnusedKey(const std::string& stem) {
    std::string key = stem;
    for (int number = 2; Prefs().Has(key); ++number) key = fmt::format("{}_{}", stem, number);
    return key;
}

}  // namespace

BaseData& Save::LoadRecord(const Reader& read, const Maker& make, const std::function<void()>& whenLoad,
                           std::string_view keyName) {
    std::unique_ptr<BaseData> loaded = Prefs().Has(keyName) ? ReadOrKeepAside(read, keyName) : nullptr;
    // Null comes from a missing key, a damaged text or a document marked as nil.
    if (!loaded) {
        loaded = make();
        loaded->version = engine::App().Version();
        Store(*loaded, keyName);
    }
    BaseData& record = *s_LoadedRecords->emplace_back(std::move(loaded));
    BaseData::SetInstance(record);

    // Both run once the record is current, so they can reach it through BaseData::Instance().
    if (whenLoad) whenLoad();
    onLoaded.Raise();
    return record;
}

// Only a FormatError counts as damage; another exception leaves LoadRecord before anything is
// stored.
std::unique_ptr<BaseData> Save::ReadOrKeepAside(const Reader& read, std::string_view keyName) {
    try {
        return read(Prefs().GetString(keyName));
    } catch (const engine::FormatError& error) {
        KeepAside(keyName, error.what());
        return nullptr;
    }
}

void Save::KeepAside(std::string_view keyName, std::string_view problem) {
    const std::string asideKey = UnusedKey(fmt::format("{}{}", keyName, DAMAGED_SUFFIX));
    Prefs().Copy(keyName, asideKey);
    Debug::LogErrorFormat("[Save] The record \"{0}\" is damaged, and is kept as \"{1}\": {2}", keyName, asideKey,
                          std::string(problem));
}

void Save::Store(const BaseData& data, std::string_view keyName) {
    if (!*m_SaveType) throw std::logic_error("No record class is registered with the save store");
    // The root is named after `m_SaveType`, since `data` is seen here as a BaseData; the virtual
    // ListFields still brings in the fields of the derived class.
    Prefs().SetString(keyName, Serializer::Serialize(data, **m_SaveType));
}

void Save::Delete(std::string_view keyName) {
    Prefs().Delete(keyName);
}

}  // namespace Brackenmill::SaveSystem
