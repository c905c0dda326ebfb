#include "engine/RegisterEngine.h"

namespace engine {

void RegisterEngine([[maybe_unused]] Registry& registry) {
}

}  // namespace engine
