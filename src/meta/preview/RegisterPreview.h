#pragma once

namespace engine {
class Registry;
}

namespace sablewing::QXJ {

/// The stage on which the shop shows its skins.
void RegisterPreview(engine::Registry& registry);

}  // namespace sablewing::QXJ
