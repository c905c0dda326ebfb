/*
 * Declares one entry point; it takes the Registry by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace engine
