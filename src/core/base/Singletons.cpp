#include "core/base/Singletons.h"

#include "core/base/Debug.h"

namespace Tarnwell::Core::Singletons {

void detail::WarnOfDuplicates(const std::type_info& type) {
    Debug::LogWarningCat("[Singleton] Something went really wrong with ", engine::FullTypeName(type),
                         " - there should never be more than 1 singleton! Reopening the scene might fix it.");
}

}  // namespace Tarnwell::Core::Singletons
