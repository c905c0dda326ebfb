/*
 * Declares the one call that adds the flow's components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

void RegisterFlow(engine::Registry& registry);

}  // namespace sablewing::QXJ
