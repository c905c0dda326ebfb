#pragma once

#include "engine/host/System.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// What the renderer itself draws with, and what is drawn where no material is given.
struct StockAssets {
    StockAssets();

    Mesh quad;  ///< Of side 1 in the xy plane, facing -z.
    std::shared_ptr<Material> lit;
    std::shared_ptr<Material> sprite;
    std::shared_ptr<Material> line;
    std::shared_ptr<Material> particle;
    std::shared_ptr<Material> shadow;
    std::shared_ptr<Material> overlay;
    std::shared_ptr<Material> sky;
    std::shared_ptr<Material> blit;
};

}  // namespace engine
