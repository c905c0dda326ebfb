#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell::Templates {

/// The newer template layer, and the packages that stand on it.
void RegisterTemplates(engine::Registry& registry);

}  // namespace Tarnwell::Templates
