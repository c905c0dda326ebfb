/*
 * Turns type information into readable dotted names by way of the C++ ABI demangler.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/text/Strings.h"

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = ReplaceAll(readable ? readable.get() : type.name(), "::", ".");
    if (name.ends_with('*')) name.pop_back();
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from '<' ignores dots in template arguments: "a.B<c.D>" gives "B<c.D>".
    // Without a dot, npos + 1 wraps to 0 and keeps everything.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine
