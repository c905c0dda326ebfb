/*
 * Pours dye into a simulated fluid with a finger and measures what the solver leaves in its
 * textures. A press goes through the camera onto the surface, and stepping the app advances the
 * simulation. The tests then read back the dye and the velocity buffers, and sum up colour, centre
 * and divergence. Coordinates of the dye are shares of the picture counted from its middle, so
 * they can be compared directly with finger positions.
 */
#include <gmock/gmock.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "geometry/RegisterGeometry.h"
#include "geometry/fluid/NSFluids.h"
#include "support/Near.h"
#include "support/Stain.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

namespace graphics = engine::graphics;
using engine::RenderTexture;
using engine::SceneObject;
using engine::Vec2i;
using NavierStokesFluids::NSFluids;
using support::NearPoint;
using support::Stain;
using support::TestApp;

/// The screen shows exactly the surface, from above.
class Fluid : public testing::Test {
protected:
    Fluid() {
        // The view is 4 units high, as large as the surface at scale 4. On this screen of 100 by
        // 100 pixels, a finger at (30, 60) therefore touches the surface at 0.3 and 0.6 of its
        // sides.
        app.Spawn(
            "{name: Eye, position: [0, 5, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: "
            "2}}");
        engine::App().SetDrawsFrames(false);
    }

    NSFluids& Spawn(const std::string& fields = "") {
        SceneObject& surface = app.Spawn(R"(
            scale: 4
            BoxCollider: {size: [1, 0.01, 1]}
            MeshRenderer: {mesh: models/plane, material: {shader: shaders/textured}}
            NSFluidsControls: {m_NsFluids: ., m_HitMask: all}
            NSFluids: {m_Resolution: 60, m_RotationSpeed: 0, m_ComputeShader: shaders/fluid/solver, m_Shader: shaders/fluid/dye, )" +
                                         fields + "}");
        surface.GetComponent<NavierStokesFluids::NSFluidsControls>()->m_Camera = engine::Camera::Main();
        return *surface.GetComponent<NSFluids>();
    }

    static Stain Dye(const NSFluids& fluid) { return Stain(graphics::Read(*fluid.ColorRT())); }

    /// The sum of the squared divergence over all cells, measured by a shader of the test's own.
    float Divergence(const RenderTexture& velocity) {
        app.AddFile("shaders/divergence.glsl", R"(
#pragma property _MainTex texture
#include "shaders/common.glsl"
uniform highp sampler2D _MainTex;
#ifdef VERTEX
void main() { gl_Position = FullScreen(); }
#else
vec2 At(float x, float y) { return texture(_MainTex, (gl_FragCoord.xy + vec2(x, y)) / vec2(textureSize(_MainTex, 0))).xy; }
void main() { result = vec4(vec3(pow(15.0 * abs(At(1., 0.).x - At(-1., 0.).x + At(0., 1.).y - At(0., -1.).y), 2.0)), 1.0); }
#endif)");
        // As large as the velocity buffer, so that a pixel measures exactly one cell, from the
        // difference between its right and left and its upper and lower neighbours.
        RenderTexture measured(velocity.Size());
        graphics::Blit(velocity, measured, engine::Material(engine::LoadAsset<engine::Shader>("shaders/divergence")));
        return Stain(graphics::Read(measured)).amount;
    }

    TestApp app{RegisterGeometry, {.screenSize = {100, 100}, .draws = true}};
};

TEST_F(Fluid, AStepLowersTheDivergenceAndTheFlowCarriesTheDye) {
    const NSFluids& fluid = Spawn();
    app.Press({30, 60});
    EXPECT_EQ(fluid.Buffers().V1->Size(), Vec2i(64));
    EXPECT_EQ(fluid.ColorRT()->Size(), Vec2i(60));
    // The finger at (0.3, 0.6) is (-0.2, 0.1) away from the middle. The line above shows that the
    // velocity grid is rounded up from 60 to 64, while the dye keeps its 60.
    EXPECT_TRUE(NearPoint({Dye(fluid).center, 0}, {-0.2f, 0.1f, 0}, 0.01f));
    // V3 still holds the velocity from before the projection and V1 the result, so one step must
    // remove more than three quarters of the divergence.
    const float beforeProjection = Divergence(*fluid.Buffers().V3);
    EXPECT_GT(beforeProjection, 10);
    EXPECT_LT(Divergence(*fluid.Buffers().V1), beforeProjection / 4);

    app.Step(15);
    app.Release();
    const Stain poured = Dye(fluid);
    app.Step(10);
    // The finger is up, so the dye can move on only with the flow. The nearly constant amount
    // shows that the shift does not come from new dye.
    EXPECT_GT(Dye(fluid).center.x, poured.center.x + 0.01f);
    EXPECT_LT(Dye(fluid).amount, poured.amount * 1.1f);
    EXPECT_EQ(fluid.GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetTexture(), fluid.ColorRT());
}

TEST_F(Fluid, SurvivesAPauseAndNoViscosityAndResetsToClearWater) {
    NSFluids& fluid = Spawn("m_Viscosity: 0");
    engine::Time::SetScale(0);
    app.Press({50, 50});
    const auto shown = fluid.ColorRT();
    // The dye textures change places even while time stands still. The step after this one brings
    // up the other texture, and no dye may have been poured there either.
    app.Step();
    EXPECT_NE(fluid.ColorRT(), shown);
    app.Step();
    EXPECT_EQ(Dye(fluid).amount, 0);
    engine::Time::SetScale(1);
    app.Step(15);
    // The finger has been down all along, so the flow starts as soon as time does. A NaN from the
    // pause or from the missing viscosity would fail this comparison too.
    EXPECT_GT(Dye(fluid).center.x, 0.02f);

    fluid.Reset();
    EXPECT_EQ(Dye(fluid).amount, 0);
    EXPECT_EQ(Divergence(*fluid.Buffers().V1), 0);
}

TEST_F(Fluid, KeepsDyeOutOfObstaclesAndCanReplaceAPicture) {
    NSFluids& fluid = Spawn();
    fluid.m_ObstacleTexture = std::make_shared<engine::Texture2D>(Vec2i(2, 1));
    // Of the two pixels, the left one is made white. The finger pours in the left half, and the
    // right half must stay free of dye.
    fluid.m_ObstacleTexture->SetPixel(0, 0, engine::WHITE);
    fluid.m_ObstacleTexture->Apply();
    app.Press({42, 50});
    app.Step(15);
    // Starts at column 31 of 60, one column past the border between the two halves.
    EXPECT_EQ(Stain(graphics::Read(*fluid.ColorRT()).Block({31, 0}, {29, 60})).amount, 0);

    RenderTexture shown(Vec2i(100));
    fluid.Apply(RenderTexture(), shown);
    // Where the dye is, red outweighs blue; near the corner, which it has not reached, blue
    // outweighs red.
    EXPECT_GT(graphics::Read(shown).At(42, 50).r, graphics::Read(shown).At(42, 50).b);
    EXPECT_LT(graphics::Read(shown).At(5, 5).r, graphics::Read(shown).At(5, 5).b);
}

}  // namespace
}  // namespace Tarnwell
