#include "engine/storage/Storage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/Strings.h"

namespace engine {

void CheckStorageName(std::string_view name) {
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
