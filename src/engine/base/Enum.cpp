/*
 * Finds enum entries by value or by name with a linear search, the first match winning, and splits
 * the enumerator list.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/text/Strings.h"

namespace engine {

std::string EnumInfo::NameOf(int value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry == entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

std::string_view EnumInfo::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // "Ring, Pet" yields "Ring" and leaves " Pet"; the minimum stops the last name, which has no
    // comma, from cutting past the end.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

}  // namespace engine
