#pragma once

namespace engine {
class Registry;
}

/// Registers every layer, with the stand-ins behind the outside services.
void RegisterShipped(engine::Registry& registry);
