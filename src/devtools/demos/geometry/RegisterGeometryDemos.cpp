/*
 * Adds the geometry demos' components to the registry, and leaves one further step, marking the
 * demo's brick enum, to a start callback.
 */
#include "devtools/demos/geometry/RegisterGeometryDemos.h"

#include "devtools/demos/geometry/DiggingDemos.h"
#include "devtools/demos/geometry/JellyDemo.h"
#include "devtools/demos/geometry/LevelBuilderDemos.h"
#include "engine/content/Registry.h"

namespace Tarnwell {

void RegisterGeometryDemos(engine::Registry& registry) {
    registry.Add<MarchingCubes::Demo::MarchingCubesDebugControls>();
    registry.Add<MarchingSquares::Demo::MarchingSquaresDebugControls>();
    registry.Add<JellyPhysics::JellyToucher>();
    registry.Add<JellyPhysics::Demo::Rotator>();

    registry.Add<LevelBuilder::Demo::DEMO_LevelManager>();
    registry.Add<LevelBuilder::Demo::LevelBuilderTestingPanel>();
    // The callback captures nothing, so it does not depend on the registry reference outliving
    // this call. It marks the enum under DEMO_ASSEMBLY.
    registry.OnStart([] {
        LevelBuilder::BricksData::LevelBrickEnumAttribute::Mark(
            engine::EnumInfoOf<LevelBuilder::Demo::DEMO_LevelBrickType>(), LevelBuilder::LevelBuilder::DEMO_ASSEMBLY);
    });
}

}  // namespace Tarnwell
