#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Strings.h"

namespace engine {

/// The alphabet with "+" and "/", padded with "=", on one line.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// Skips blanks and line breaks. Throws FormatError for any other foreign character, or for wrong padding.
std::vector<std::uint8_t> DecodeBase64(std::string_view text);

}  // namespace engine
