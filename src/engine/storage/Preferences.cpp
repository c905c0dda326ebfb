/*
 * Keeps typed values in memory and carries them to and from one JSON file. `Open` fills the map,
 * getters and setters touch only the map, and `Flush` writes it out when `m_Changed` is set. An
 * empty `m_Storage` stands for a store that must not write: values can still be set and read, but
 * `Flush` returns at once.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/host/System.h"
#include "engine/storage/Storage.h"
#include "engine/text/Json.h"

namespace engine {
namespace {

/// Thousands of times what the game keeps. A larger file is damage, and would cost the start its time and memory.
constexpr std::size_t MAX_FILE_BYTES = 4 << 20;

/// JSON cannot say infinity: written back, one would make the whole file unreadable.
float ToFiniteFloat(double value) {
    // A 1e300 in the file becomes the largest float, about 3.4e38.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -LARGEST, LARGEST));
}

}  // namespace

Preferences& Prefs() {
    return System<Preferences>();
}

// Starts from a blank state, so changes not flushed since an earlier `Open` are dropped. `storage`
// must not be null.
void Preferences::Open(std::shared_ptr<Storage> storage, std::string file) {
    *this = {};
    m_Storage = std::move(storage);
    m_File = std::move(file);
    try {
        // A missing file gives no text, and the store is simply empty.
        if (const auto text = m_Storage->Read(m_File, MAX_FILE_BYTES)) Parse(*text);
    } catch (const StorageError& error) {
        m_Values.clear();
        // A cause means that the system failed the read, so the content was never judged. Without
        // one the content itself was refused, for instance as too large.
        if (error.Cause()) {
            LeaveUnread(error.what());
        } else {
            KeepAside(error.what());
        }
    } catch (const std::exception& error) {
        // `Parse` stores entries one by one, so those before the bad one are already in the map.
        m_Values.clear();
        KeepAside(error.what());
    }
}

void Preferences::LeaveUnread(std::string_view problem) {
    // The file may well be whole, and anything written now would take its place.
    m_Storage.reset();
    log::Error(
        "Progress can be neither read nor saved: {}. The game starts fresh and keeps nothing; {} is left as it is.",
        problem, m_File);
}

void Preferences::KeepAside(std::string_view problem) {
    try {
        std::string name = m_File + ".damaged";
        // Finds a free name, so that earlier damaged files survive: where ".damaged" and
        // ".damaged2" exist, this one becomes ".damaged3".
        for (int i = 2; m_Storage->Exists(name); ++i) name = fmt::format("{}.damaged{}", m_File, i);
        m_Storage->Rename(m_File, name);
        log::Warning("{} cannot be read ({}). It is kept as {}, and the game starts fresh.", m_File, problem, name);
    } catch (const StorageError& error) {
        // Writing would destroy the only copy.
        m_Storage.reset();
        log::Error("{} cannot be read ({}) or moved ({}). Nothing will be saved.", m_File, problem, error.what());
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = m_Values.find(key);
    // Kinds are not converted: a value stored by `SetInt` gives `GetFloat` its fallback.
    const T* value = entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(std::string_view key, Stored value) {
    // A new entry starts as an empty string, the variant's first kind. Without `added`, setting a
    // new key to "" would look like no change and never be saved.
    const auto [entry, added] = m_Values.try_emplace(std::string(key));
    m_Changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("Preference {} is not a finite number", key));
    Set(key, value);
}

void Preferences::Copy(std::string_view from, std::string_view to) {
    // `Set` receives a copy of the value, so copying a key onto itself changes nothing.
    if (const auto entry = m_Values.find(from); entry != m_Values.end()) Set(to, entry->second);
}

void Preferences::Delete(std::string_view key) {
    m_Changed |= m_Values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    m_Changed |= !m_Values.empty();
    m_Values.clear();
}

void Preferences::Flush() {
    if (!m_Changed || !m_Storage) return;
    try {
        // The flag falls only once the write has returned, so a failed save is tried again at the
        // next `Flush`.
        m_Storage->Write(m_File, Print());
        m_Changed = false;
        m_IsFailing = false;
    } catch (const std::exception& error) {
        // Saves can come once a frame: one message tells as much as a thousand.
        if (!std::exchange(m_IsFailing, true)) log::Error("The preferences were not saved: {}", error.what());
    }
}

void Preferences::Parse(const std::string& text) {
    const Json root = Json::Parse(text);
    for (const auto& [key, value] : root.AsObject()) {
        // Anything but a text or a number throws here, as does a whole number beyond 32 bits, and
        // `Open` then sets the entire file aside.
        m_Values[key] = value.IsString()    ? Stored(value.AsString())
                        : value.IsInteger() ? Stored(value.AsInt())
                                            : Stored(ToFiniteFloat(value.AsDouble()));
    }
}

std::string Preferences::Print() const {
    Json::Object members;
    for (const auto& [key, value] : m_Values) {
        // The kind survives the trip: a float of 2 is printed as 2.0, which reads back as a float
        // and not as an int.
        members.emplace_back(key, std::visit([](const auto& plain) { return Json(plain); }, value));
    }
    const Json root(std::move(members));
    // A file that the next start would refuse must never replace one that it reads.
    std::string text = root.ToString(true);
    // One line saves six bytes a key: the line break, four spaces and the blank after the colon.
    if (text.size() > MAX_FILE_BYTES) text = root.ToString(false);
    if (text.size() > MAX_FILE_BYTES) {
        // Thrown before `Write` is reached; `Flush` catches and logs it.
        throw StorageError(fmt::format("{} keys would take {} bytes, and a start reads no more than {}",
                                       m_Values.size(), text.size(), MAX_FILE_BYTES));
    }
    return text;
}

}  // namespace engine
