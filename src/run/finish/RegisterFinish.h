/*
 * Declares the call that enters the finish's types in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

void RegisterFinish(engine::Registry& registry);

}  // namespace sablewing::QXJ
