#include "platform/files/DiskStorage.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/headless/MemoryStorage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StorageError;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw StorageError(fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

/// A device or a pipe could give bytes without end, or none ever.
void CheckPlainFile(const struct stat& status, std::size_t maxBytes, const fs::path& path) {
    if (!S_ISREG(status.st_mode)) throw StorageError(fmt::format("cannot read {}: it is no plain file", path.string()));
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw StorageError(engine::TooLargeMessage(path.string(), maxBytes));
    }
}

class File {
public:
    File(fs::path path, int flags) : m_Path(std::move(path)), m_Handle(open(m_Path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (m_Handle < 0) Fail("open", m_Path);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(m_Handle); }

    /// Looks again at what was opened, since the name may have been given to a pipe or a device in between.
    std::string ReadAll(std::size_t maxBytes) {
        struct stat status {};
        if (fstat(m_Handle, &status) != 0) Fail("read", m_Path);
        CheckPlainFile(status, maxBytes, m_Path);
        std::string bytes;
        char block[1 << 16];
        while (const ssize_t count = read(m_Handle, block, sizeof(block))) {
            if (count < 0 && errno != EINTR) Fail("read", m_Path);
            if (count > 0) bytes.append(block, count);
            // It may grow while it is read.
            if (bytes.size() > maxBytes) throw StorageError(engine::TooLargeMessage(m_Path.string(), maxBytes));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(m_Handle, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", m_Path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() {
        if (fsync(m_Handle) != 0) Fail("sync", m_Path);
    }

private:
    fs::path m_Path;
    int m_Handle;
};

class DiskStorage : public engine::Storage {
public:
    explicit DiskStorage(fs::path root) : m_Root(std::move(root)) {}

    bool Exists(std::string_view name) const override {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(PathOf(name), ignored));
    }

    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const override {
        const fs::path path = PathOf(name);
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
            Fail("read", path);
        }
        // Checked before opening, since opening a pipe for reading waits for a writer.
        CheckPlainFile(status, maxBytes, path);
        return File(path, O_RDONLY | O_NONBLOCK).ReadAll(maxBytes);
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), ignored)) {
            if (entry.is_regular_file(ignored)) names.push_back(entry.path().lexically_relative(m_Root));
        }
        std::ranges::sort(names);
        return names;
    }

    void Write(std::string_view name, std::string_view bytes) override {
        const fs::path path = PathOf(name);
        const fs::path temporary = path.string() + ".tmp";
        std::error_code ignored;  // Opening the file reports it.
        fs::create_directories(path.parent_path(), ignored);
        try {
            File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
            file.WriteAll(bytes);
            file.Sync();
            if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
        } catch (const StorageError&) {
            unlink(temporary.c_str());
            throw;
        }
        File(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    }

    void Rename(std::string_view from, std::string_view to) override {
        const fs::path source = PathOf(from);
        const fs::path target = PathOf(to);
        if (rename(source.c_str(), target.c_str()) != 0) {
            const int error = errno;
            Fail(fmt::format("rename {} to", source.string()), target, error);
        }
    }

    void Remove(std::string_view name) override {
        if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", PathOf(name));
    }

    std::string Location() const override { return m_Root; }

protected:
    virtual fs::path PathOf(std::string_view name) const {
        engine::CheckStorageName(name);
        return m_Root / name;
    }

private:
    fs::path m_Root;
};

/// The fonts come from their packages at build time, so they lie beside content/ and not in it.
class ShippedContent final : public DiskStorage {
public:
    explicit ShippedContent(fs::path home) : DiskStorage(home / "content"), m_Home(std::move(home)) {}

private:
    fs::path PathOf(std::string_view name) const override {
        const fs::path inContent = DiskStorage::PathOf(name);
        return name.starts_with("fonts/") ? m_Home / name : inContent;
    }

    fs::path m_Home;
};

}  // namespace

std::shared_ptr<engine::Storage> MakeDiskStorage(std::string folder) {
    return std::make_shared<DiskStorage>(std::move(folder));
}

std::shared_ptr<engine::Storage> OpenDataFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::error_code ignored;
    if (!error && fs::is_directory(folder, ignored)) return MakeDiskStorage(folder);
    // "…/ringstride/" names the same thing as "…/ringstride", whatever that is.
    const fs::path path = fs::path(folder).has_filename() ? fs::path(folder) : fs::path(folder).parent_path();
    const bool isTaken = fs::exists(fs::symlink_status(path, ignored));
    // Said once here, and not again at every save.
    engine::log::Error(
        "There is no folder to save in, so progress will not be kept: {}",
        isTaken ? fmt::format("{} is no folder", folder) : fmt::format("cannot make {}: {}", folder, error.message()));
    return std::make_shared<MemoryStorage>();
}

std::shared_ptr<engine::Storage> MakeShippedContent() {
    return std::make_shared<ShippedContent>(fs::read_symlink("/proc/self/exe").parent_path().parent_path());
}

}  // namespace platform
