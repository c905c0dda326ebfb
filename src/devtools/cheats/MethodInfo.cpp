/*
 * Runs an operation and turns both unfitting arguments and standard exceptions into an
 * InvocationError that names the operation.
 */
#include "devtools/cheats/MethodInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tarnwell::Cheats {

void MethodInfo::Invoke(std::span<const CheatValue> arguments) const {
    // Compares the count and the variant alternatives, not the values: an int for a float
    // parameter is refused, not converted.
    if (!std::ranges::equal(arguments, m_DefaultArguments, {}, &CheatValue::index, &CheatValue::index)) {
        throw InvocationError(fmt::format("The arguments do not fit the parameters of {}", m_FullName));
    }
    try {
        m_Call(arguments);
    } catch (const std::exception& error) {
        throw InvocationError(fmt::format("{} failed: {}", m_FullName, error.what()));
    }
}

}  // namespace Tarnwell::Cheats
