/*
 * Looks names up in an in-memory map first and then in the storage beneath, while writes, renames
 * and removals touch the map alone. Taking a name out of the map therefore uncovers a file of that
 * name in the lower layer.
 */
#include "platform/headless/MemoryStorage.h"

#include <cerrno>
#include <set>

namespace platform {

bool MemoryStorage::Exists(std::string_view name) const {
    engine::CheckStorageName(name);
    return m_Files.contains(name) || (m_Beneath && m_Beneath->Exists(name));
}

std::optional<std::string> MemoryStorage::Read(std::string_view name, std::size_t maxBytes) const {
    engine::CheckStorageName(name);
    // This comes before either layer is searched, so even a missing file fails with the error.
    if (readError) throw engine::SystemFailure("read", name, readError);
    const auto file = m_Files.find(name);
    if (file == m_Files.end()) return m_Beneath ? m_Beneath->Read(name, maxBytes) : std::nullopt;
    if (file->second.size() > maxBytes) throw engine::StorageError(engine::TooLargeMessage(name, maxBytes));
    return file->second;
}

std::vector<std::string> MemoryStorage::List(std::string_view folder) const {
    engine::CheckStorageName(folder);
    // The slash keeps "save" from matching "saves/a". An empty folder leaves the prefix empty,
    // which matches every name in the map.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    // The set lists a name held by both layers once, and in sorted order.
    std::set<std::string> names;
    if (m_Beneath) {
        for (std::string& name : m_Beneath->List(folder)) names.insert(std::move(name));
    }
    for (const auto& [name, bytes] : m_Files) {
        if (name.starts_with(prefix)) names.insert(name);
    }
    return {names.begin(), names.end()};
}

void MemoryStorage::Write(std::string_view name, std::string_view bytes) {
    engine::CheckStorageName(name);
    if (isFull) throw engine::SystemFailure("write", name, ENOSPC);
    m_Files[std::string(name)] = bytes;
}

void MemoryStorage::Rename(std::string_view from, std::string_view to) {
    engine::CheckStorageName(to);
    // A file that lies only in the layer beneath counts as missing here.
    auto file = m_Files.extract(std::string(from));
    if (!file) throw engine::StorageError("there is no file " + std::string(from));
    m_Files[std::string(to)] = std::move(file.mapped());
}

void MemoryStorage::Remove(std::string_view name) {
    engine::CheckStorageName(name);
    m_Files.erase(std::string(name));
}

}  // namespace platform
