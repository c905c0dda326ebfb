#pragma once

#include <map>
#include <memory>

#include "engine/storage/Storage.h"

namespace platform {

/// Files in memory, laid over another storage, if given, that is never written.
class MemoryStorage final : public engine::Storage {
public:
    explicit MemoryStorage(std::shared_ptr<const engine::Storage> beneath = {}) : m_Beneath(std::move(beneath)) {}

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes = ANY_SIZE) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    void Write(std::string_view name, std::string_view bytes) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;
    std::string Location() const override { return "memory"; }

    bool isFull = false;  ///< Makes every write fail.
    int readError = 0;    ///< An errno that makes every read fail, as the system's would.

private:
    std::map<std::string, std::string, std::less<>> m_Files;
    std::shared_ptr<const engine::Storage> m_Beneath;
};

}  // namespace platform
