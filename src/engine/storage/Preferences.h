#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Storage;

/// The persistent key-value store. The application writes it after the pause, resume and quit hooks.
class Preferences {
public:
    /// Reads the file. One whose content is damaged is kept under another name, and the store starts empty. One that
    /// the system fails to read is left as it is: the store starts empty and writes nothing until the next `Open`.
    void Open(std::shared_ptr<Storage> storage, std::string file);

    bool Has(std::string_view key) const { return m_Values.contains(key); }
    /// A value of another kind reads as `fallback`.
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    /// Of whatever kind it is; nothing when there is no such key.
    void Copy(std::string_view from, std::string_view to);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed, indented when that keeps it within what a start reads. A failure, or
    /// preferences too large to be read again, leave the old file whole; the first of a row of failures is logged.
    void Flush();

private:
    using Stored = std::variant<std::string, int, float>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Stored value);
    void Parse(const std::string& text);
    /// Throws when the next start would refuse what it gives.
    std::string Print() const;
    void KeepAside(std::string_view problem);
    void LeaveUnread(std::string_view problem);

    std::map<std::string, Stored, std::less<>> m_Values;
    std::shared_ptr<Storage> m_Storage;
    std::string m_File;
    bool m_Changed = false;
    bool m_IsFailing = false;  ///< Since the last save that was written.
};

/// The running application's.
Preferences& Prefs();

}  // namespace engine
