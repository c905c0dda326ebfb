#include "platform/files/DiskStorage.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/headless/MemoryStorage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StorageError;

/// A temporary file is named after the file it replaces, this, and the ending.
constexpr std::string_view UNIQUE_PART = "XXXXXX";
constexpr std::string_view TEMPORARY_ENDING = ".tmp";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw engine::SystemFailure(action, path.string(), error);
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

    void Sync() {
        if (fsync(m_Handle) != 0) Fail("sync", m_Path);
    }

private:
    fs::path m_Path;
    int m_Handle;
};

/// Whether the name is one that `TemporaryFile` gives for `path`, or the single one that older versions used.
bool IsTemporaryOf(const fs::path& path, std::string_view candidate) {
    const std::string file = path.filename().string();
    if (candidate == file + std::string(TEMPORARY_ENDING)) return true;
    return candidate.size() == file.size() + 1 + UNIQUE_PART.size() + TEMPORARY_ENDING.size() &&
           candidate.starts_with(file + ".") && candidate.ends_with(TEMPORARY_ENDING);
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_ino == other.st_ino && one.st_dev == other.st_dev;
}

/// Whether the name still leads to what was opened.
bool IsStillNamed(int handle, const fs::path& name) {
    struct stat opened {};
    struct stat named {};
    return fstat(handle, &opened) == 0 && lstat(name.c_str(), &named) == 0 && IsSameFile(opened, named);
}

/// A new file beside `path`, under a name that nobody else has, created by us alone: whatever already stands at a name,
/// be it a link, a pipe, a device, a folder or another game's file, is passed over. It stays locked while it lives, so
/// that another game tidying the folder leaves it alone.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& path) {
        for (int attempt = 0;; ++attempt) {
            std::string name = fmt::format("{}.{}{}", path.string(), UNIQUE_PART, TEMPORARY_ENDING);
            // An exclusive creation never follows a link.
            const int handle = mkostemps(name.data(), static_cast<int>(TEMPORARY_ENDING.size()), O_CLOEXEC);
            if (handle < 0) Fail("create a file beside", path);
            if (flock(handle, LOCK_EX) != 0) {
                const int error = errno;
                unlink(name.c_str());
                close(handle);
                Fail("lock", name, error);
            }
            // A game tidying the folder may have taken it for a leftover before it was locked.
            if (IsStillNamed(handle, name)) {
                m_Path = std::move(name);
                m_Handle = handle;
                return;
            }
            close(handle);
            if (attempt == 2) throw StorageError(fmt::format("cannot keep a file beside {}", path.string()));
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (m_Handle >= 0) close(m_Handle);
    }

    const fs::path& Path() const { return m_Path; }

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
    int m_Handle = -1;
};

/// What a game killed while saving left beside `path`: a plain file of ours that no running game holds is removed, and
/// anything else is left as it is.
void RemoveLeftovers(const fs::path& path) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored)) {
        const fs::path candidate = entry.path();
        if (!IsTemporaryOf(path, candidate.filename().string())) continue;
        struct stat named {};
        if (lstat(candidate.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid()) continue;
        const int handle = open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0) continue;
        // The name may have been given to something else in between.
        struct stat opened {};
        const bool isThatFile = fstat(handle, &opened) == 0 && IsSameFile(opened, named);
        if (isThatFile && IsStillNamed(handle, candidate) && flock(handle, LOCK_EX | LOCK_NB) == 0) {
            unlink(candidate.c_str());
        }
        close(handle);
    }
}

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
        std::error_code ignored;  // Creating the file reports it.
        fs::create_directories(path.parent_path(), ignored);
        if (m_Tidied.insert(path).second) RemoveLeftovers(path);
        TemporaryFile file(path);
        try {
            file.WriteAll(bytes);
            file.Sync();
            if (rename(file.Path().c_str(), path.c_str()) != 0) Fail("replace", path);
        } catch (const StorageError&) {
            unlink(file.Path().c_str());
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
    /// The files whose leftovers have been looked for: once is enough, since ours go away as they are renamed.
    std::set<fs::path> m_Tidied;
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
