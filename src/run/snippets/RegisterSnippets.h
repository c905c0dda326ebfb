/*
 * Declares the one call that registers the snippet components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Brackenmill {

void RegisterSnippets(engine::Registry& registry);

}  // namespace Brackenmill
