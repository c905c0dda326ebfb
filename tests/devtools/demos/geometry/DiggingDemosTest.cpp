/*
 * Checks that debug controls on a grid that was never initialised still place the main camera
 * round the origin.
 */
#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "engine/render/Camera.h"
#include "support/TestApp.h"

namespace {

TEST(MarchingCubesDebugControls, OrbitTheOriginWhileTheGridHasNoCentre) {
    support::TestApp app(RegisterShipped);
    app.Spawn("{name: Camera, Camera: {}}");
    app.Spawn(R"(
MarchingCubesGrid: {m_AutoInitialize: false, m_WorldSize: [2, 4, 2]}
MarchingCubesDebugControls: {m_Grid: .}
)");
    app.Step(2);
    const engine::SceneObject& camera = engine::Camera::Main()->Object();
    // The distance is twice the 4 in m_WorldSize.
    EXPECT_NEAR(glm::length(camera.Position()), 2 * 4, 1e-3f);
    // A dot product of 1 means that the camera looks straight at the origin.
    EXPECT_NEAR(glm::dot(camera.Forward(), -glm::normalize(camera.Position())), 1, 1e-4f);
}

}  // namespace
