/*
 * Makes the geometry types known to a registry, so that one call covers them together with the
 * core types, which are registered first.
 */
#include "geometry/RegisterGeometry.h"

#include "core/RegisterCore.h"
#include "engine/content/Registry.h"
#include "geometry/cubes/MarchingCubesGrid.h"
#include "geometry/effects/DrawLine.h"
#include "geometry/effects/Jellyfier.h"
#include "geometry/effects/MetaballBlur.h"
#include "geometry/fluid/NSFluids.h"
#include "geometry/levels/LevelBuilderTesting.h"
#include "geometry/levels/SubstitutionLevelBuilder.h"
#include "geometry/squares/MarchingSquaresGrid.h"
#include "geometry/squares/MarchingSquaresLabeling.h"

namespace Tarnwell {

void RegisterGeometry(engine::Registry& registry) {
    // Callers that use this function get the core types through it and need no separate call for
    // them.
    RegisterCore(registry);

    // Each type has its own call, so a new one stays unknown to the registry until a line is added
    // here.
    registry.Add<MarchingCubes::MarchingCubesGrid>();
    registry.Add<MarchingSquares::MarchingSquaresGrid>();
    registry.Add<MarchingSquares::MarchingSquaresDepth>();
    registry.Add<MarchingSquares::MarchingSquaresLabeling>();

    registry.Add<NavierStokesFluids::NSFluids>();
    registry.Add<NavierStokesFluids::NSFluidsControls>();

    registry.Add<LevelBuilder::BricksData>();
    // The name is passed explicitly here, so changing the C++ type's name leaves this string as it
    // is.
    registry.Add<LevelBuilder::LevelBrick>("LevelBuilder.LevelBrick");
    registry.Add<LevelBuilder::LevelBrickPlacer>();
    registry.Add<LevelBuilder::LevelBrickRandomizer>();
    registry.Add<LevelBuilder::LevelBuilderTesting>();
    registry.Add<LevelBuilder::SubstitutionLevelBuilder>();

    registry.Add<DrawLine::DrawLine>();
    registry.Add<JellyPhysics::Jellyfier>();
    registry.Add<Metaballs::MetaballBlur>();
}

}  // namespace Tarnwell
