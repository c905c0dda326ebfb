#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// A failure with a cause, the system's error, is one that the system reported: what stands at the name may be whole,
/// and may be read by another user or at another time. One without a cause refused what stands there.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, std::error_code cause = {})
        : std::runtime_error(message), m_Cause(cause) {}

    const std::error_code& Cause() const { return m_Cause; }

private:
    std::error_code m_Cause;
};

/// A folder of files that are read and written whole. Names are relative, with '/'; one that would leave the folder
/// is a `StorageError`, as is any failure. Where the system fails a call, the error carries its cause.
class Storage {
public:
    virtual ~Storage() = default;

    static constexpr std::size_t ANY_SIZE = std::numeric_limits<std::size_t>::max();

    /// Whether anything stands at that name: a file, a folder or any other kind.
    virtual bool Exists(std::string_view name) const = 0;
    /// Empty when there is no such file. What is no plain file, or is larger than `maxBytes`, is a `StorageError`.
    virtual std::optional<std::string> Read(std::string_view name, std::size_t maxBytes = ANY_SIZE) const = 0;
    /// The names of all files under a sub-folder ("" for all), at any depth, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;

    /// All or nothing: on a failure, or a power cut, the old file stays whole.
    virtual void Write(std::string_view name, std::string_view bytes) = 0;
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    /// A missing file is no failure.
    virtual void Remove(std::string_view name) = 0;

    /// Where the folder is, for messages and for other programs.
    virtual std::string Location() const = 0;
};

/// "cannot {action} {name}: " and what the system says of `error`, an errno, which becomes the cause.
StorageError SystemFailure(std::string_view action, std::string_view name, int error);

/// Throws for an absolute name or one with a ".." step.
void CheckStorageName(std::string_view name);

/// What a refused read of a file larger than `maxBytes` says.
std::string TooLargeMessage(std::string_view name, std::size_t maxBytes);

std::string WithoutByteOrderMark(std::string text);

}  // namespace engine
