/*
 * Gives storages their common errors and name check, and strips the UTF-8 mark from the front of a
 * text.
 */
#include "engine/storage/Storage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/Strings.h"

namespace engine {

StorageError SystemFailure(std::string_view action, std::string_view name, int error) {
    const std::error_code cause(error, std::generic_category());
    return StorageError(fmt::format("cannot {} {}: {}", action, name, cause.message()), cause);
}

void CheckStorageName(std::string_view name) {
    // Only a whole ".." step counts: "a/../b" is refused, while "a..b" passes. A zero byte would
    // end the name early in a C call.
    if (name.starts_with('/') || name.find('\0') != name.npos || std::ranges::count(Split(name, '/'), "..")) {
        throw StorageError(fmt::format("\"{}\" is not a name inside the folder", name));
    }
}

std::string TooLargeMessage(std::string_view name, std::size_t maxBytes) {
    return fmt::format("cannot read {}: it is larger than {} bytes", name, maxBytes);
}

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    if (text.starts_with(MARK)) text.erase(0, MARK.size());
    return text;
}

}  // namespace engine
