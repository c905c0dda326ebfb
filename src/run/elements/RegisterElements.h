#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

void RegisterElements(engine::Registry& registry);

}  // namespace sablewing::QXJ
