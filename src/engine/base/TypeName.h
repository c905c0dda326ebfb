#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// "sablewing.QXJ.GameManager" for `sablewing::QXJ::GameManager`, or for a pointer to it.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
