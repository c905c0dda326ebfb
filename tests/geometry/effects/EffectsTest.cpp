/*
 * Checks a blur, a jelly mesh and a line drawn by finger, each spawned from text into a small test
 * app and advanced frame by frame. The blur is judged by pixels read back from the screen. The
 * jelly is judged by how far the vertices of its mesh stray from their rest positions, partly
 * against results worked out by hand. The lines are judged by their recorded points and by whether
 * a ball can rest on them.
 */
#include <gmock/gmock.h>

#include "core/controls/ControlManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "geometry/RegisterGeometry.h"
#include "geometry/effects/DrawLine.h"
#include "geometry/effects/Jellyfier.h"
#include "geometry/effects/MetaballBlur.h"
#include "support/Near.h"
#include "support/Stain.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

namespace graphics = engine::graphics;
using engine::RenderTexture;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;
using support::NearPoint;
using support::Stain;
using support::TestApp;

TEST(MetaballBlur, SpreadsThePictureWithoutMovingOrDimmingIt) {
    TestApp app(RegisterGeometry, {.screenSize = {128, 128}, .draws = true});
    // The view is 10 units high on 128 pixels, so the quad covers 2.5 * 12.8 = 32 pixels, from 48
    // to 80. Pixel 86 lies just outside it and stays black until the blur spreads that far.
    app.Spawn("{position: [0, 0, 5], scale: 2.5, MeshRenderer: {mesh: models/quad, material: materials/unlit}}");
    auto& blur = *app.Spawn(R"(
        Camera: {orthographic: true, clear: Color, background: "#000000"}
        MetaballBlur: {iterations: 0, blurShader: shaders/four_tap_blur})")
                      .GetComponent<Metaballs::MetaballBlur>();
    app.Step();
    EXPECT_EQ(graphics::ReadScreen().At(86, 64).r, 0);

    blur.iterations = 3;
    app.Step();
    const engine::Bitmap blurred = graphics::ReadScreen();
    EXPECT_GT(blurred.At(86, 64).r, 30);
    // Blurring may spread the light but not lose it: the sum stays near the 1024 white pixels of
    // the sharp square. The centre is a share of the screen, so 0.005 is less than one pixel.
    EXPECT_NEAR(Stain(blurred).amount, 32 * 32, 30);
    EXPECT_LT(glm::length(Stain(blurred).center), 0.005f);

    // A picture of 3 by 3 pixels leaves hardly any room for smaller working copies. It is white
    // all over, so the blur has nothing to mix in and the middle must stay at 255.
    RenderTexture tiny(Vec2i(3));
    graphics::Clear(tiny, engine::WHITE);
    RenderTexture target(Vec2i(3));
    blur.Apply(tiny, target);
    EXPECT_EQ(graphics::Read(target).At(1, 1).r, 255);

    // A component without a shader has to switch itself off, not fail on each frame.
    const auto withoutShader = app.Spawn("MetaballBlur: ~").GetComponent<Metaballs::MetaballBlur>();
    app.Step();
    EXPECT_FALSE(withoutShader->Enabled());
}

TEST(Jelly, AVertexIsADampedSpring) {
    TestApp app(RegisterGeometry);
    app.Step(2);
    const float dt = engine::Time::Delta();
    JellyPhysics::JellyVertex vertex{0, {}, {1, 0, 0}, {}};
    vertex.UpdateVelocity(10);
    // The vertex is 1 unit from rest, so a spring of 10 gives it a speed of -10 * dt. This damping
    // takes away 0.5 / dt * dt, which is half, and leaves -5 * dt.
    vertex.Settle(0.5f / dt);
    EXPECT_TRUE(NearPoint(vertex.GetCurrentVelocity(), {-5 * dt, 0, 0}));

    vertex.currentVelocity = {};
    const SceneObject& doubled = app.Spawn("scale: 2");
    // At scale 2 the vertex at local x = 1 is exactly at this point, so there is no direction to
    // push it in and nothing may change, least of all to NaN.
    vertex.ApplyPressureToVertex(doubled, {2, 0, 0}, 100);
    // In the object's own space this point is 2 units above the vertex. The push is 100 / (1 + 2 *
    // 2) = 20, directed away from the point and therefore downwards.
    vertex.ApplyPressureToVertex(doubled, {2, 4, 0}, 100);
    EXPECT_TRUE(NearPoint(vertex.GetCurrentVelocity(), {0, -20 * dt, 0}));
}

TEST(Jelly, WobblesOnLandingWhereverItIsAndSettles) {
    TestApp app(RegisterGeometry);
    app.Spawn("{layer: Props, position: [0, -0.5, 0], BoxCollider: {size: [300, 1, 10]}}");
    const auto drop = [&](float x) {
        SceneObject& ball = app.Spawn(R"(
            layer: Props
            MeshRenderer: {mesh: models/sphere}
            SphereCollider:
            Rigidbody: {freezeRotation: true}
            Jellyfier: {bounceSpeed: 100, stiffness: 6, fallForce: 100})");
        ball.SetPosition({x, 1, 0});
        return ball.GetComponent<engine::MeshRenderer>()->SharedMesh();
    };
    const auto atOrigin = drop(0);
    const auto farOut = drop(100);
    // The asset gives the rest shape, so the comparison relies on each ball deforming a mesh of
    // its own and leaving the asset as it was.
    const std::vector<Vec3>& rest = engine::LoadAsset<engine::Mesh>("models/sphere")->Vertices();
    const auto dent = [&](const engine::Mesh& mesh) {
        float deepest = 0;
        for (std::size_t i = 0; i < rest.size(); ++i)
            deepest = std::max(deepest, glm::distance(mesh.Vertices()[i], rest[i]));
        return deepest;
    };

    // The balls are still in the air, and falling alone must not deform them.
    app.Run(0.2f);
    EXPECT_EQ(dent(*atOrigin), 0);
    ASSERT_TRUE(app.RunUntil([&] { return dent(*atOrigin) > 0.05f; }, 1));
    // The same landing 100 units away must dent the ball equally, which fails if world positions
    // are mixed up with the mesh's own.
    EXPECT_NEAR(dent(*farOut), dent(*atOrigin), 0.005f);
    app.Run(3);
    EXPECT_LT(dent(*atOrigin), 0.001f);
}

TEST(Jelly, SettlesAtAnyFrameRate) {
    // Taken in one step, the longest frame with a stiffness of 10 would multiply the speed by 1 -
    // 10 / 3 = -2.33, so it would grow with each frame. Long frames have to be divided for the
    // mesh to settle.
    for (const double frameTime : {1.0 / 60, 1.0 / 6, 1.0 / 3}) {
        for (const std::string tuning : {"bounceSpeed: 160, stiffness: 2.5", "bounceSpeed: 30, stiffness: 10"}) {
            TestApp app(RegisterGeometry);
            app.Device().clock->frameTime = frameTime;
            const SceneObject& ball = app.Spawn("{MeshRenderer: {mesh: models/sphere}, Jellyfier: {" + tuning + "}}");
            app.Step(2);
            const engine::Mesh& mesh = *ball.GetComponent<engine::MeshRenderer>()->SharedMesh();
            const float radius = mesh.Radius();

            // The pressure comes from the ball's centre and so drives the whole surface outwards.
            // On a long frame the spring may already have pulled it back past rest, hence the
            // absolute difference below.
            ball.GetComponent<JellyPhysics::Jellyfier>()->ApplyPressureToPoint({}, 100);
            app.Step();
            EXPECT_GT(std::abs(mesh.Radius() - radius), 0.01f) << frameTime << " s, " << tuning;
            app.Run(10);
            EXPECT_NEAR(mesh.Radius(), radius, 0.001f) << frameTime << " s, " << tuning;
        }
    }
}

TEST(Jelly, TakesALongFrameInOneStepWhileThatStaysStable) {
    constexpr float FRAME = 1.0f / 12;
    constexpr float STIFFNESS = 2.5f;
    TestApp app(RegisterGeometry);
    app.Device().clock->frameTime = FRAME;
    SceneObject& ball =
        app.Spawn("{MeshRenderer: {mesh: models/sphere}, Jellyfier: {bounceSpeed: 160, stiffness: 2.5}}");
    app.Step(2);
    const engine::Mesh& mesh = *ball.GetComponent<engine::MeshRenderer>()->SharedMesh();
    // A copy, because the vertices in the mesh are about to move.
    const Vec3 rest = mesh.Vertices().at(0);

    ball.GetComponent<JellyPhysics::Jellyfier>()->ApplyPressureToPoint({}, 100);
    app.Step();
    // At rest the spring pulls nothing, so one step only damps the push and moves by it.
    const float push = 100 / (1 + glm::dot(rest, rest)) * FRAME;
    // For a vertex 0.5 from the centre the push is 100 / 1.25 / 12 = 6.67. Damping leaves 1 - 2.5
    // / 12 = 0.79 of it, and one frame at that speed moves the vertex by 0.44. If the frame were
    // divided, the spring would act from the second part on and the result would differ.
    EXPECT_TRUE(
        NearPoint(mesh.Vertices()[0], rest + engine::Normalized(rest) * push * (1 - STIFFNESS * FRAME) * FRAME, 1e-5f));
}

/// A hundred pixels to a unit, with the origin in the middle. The region is the lower 600 pixels.
class Drawer : public testing::Test {
protected:
    DrawLine::DrawLine& Spawn(const std::string& fields) {
        // The template already has two points. A new line puts them at the place where the finger
        // goes down, so a drawn point is added as the third.
        app.AddFile("line.yaml", "{layer: Props, LineRenderer: {points: [0, 0]}, EdgeCollider2D: ~}");
        const SceneObject& scene = app.Spawn(R"(
            children:
              - {name: Camera, position: [0, 0, -10], Camera: {orthographic: true}}
              - {name: Canvas, Canvas: ~, children: [{name: Region, RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0.6]}}]}
              - {name: Drawer, DrawLine: {m_LineTemplate: line, m_ScreenRegion: //Region, )" +
                                             fields + "}}");
        app.Step();
        return *scene.GetComponentInChildren<DrawLine::DrawLine>();
    }

    TestApp app{RegisterGeometry, {.screenSize = {1000, 1000}}};
};

TEST_F(Drawer, OneFingerDrawsInsideTheRegion) {
    const DrawLine::DrawLine& drawer = Spawn("");
    app.Tap({500, 900});
    EXPECT_FALSE(drawer.GetCurrentLine());

    app.Press({500, 500});
    // A second finger goes down, moves and lifts inside the region, and must leave no point in the
    // first finger's line.
    app.Press({100, 100}, 1);
    app.MoveTo({200, 100}, 1);
    app.Release(1);
    // The first move is 0.09 units long, too short for a new point, and the second makes it 0.11,
    // which is enough. The third is above the region and is skipped. The last gives (2, -1).
    for (const Vec2& position : {Vec2(509, 500), Vec2(511, 500), Vec2(511, 900), Vec2(700, 400)}) app.MoveTo(position);
    app.Release();

    EXPECT_EQ(drawer.Object().ChildCount(), 1);
    const auto& points = drawer.GetCurrentLine()->GetComponent<engine::LineRenderer>()->m_Points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(NearPoint(points[1], {}));
    EXPECT_TRUE(NearPoint(points[2], {0.11f, 0, 0}));
    EXPECT_TRUE(NearPoint(points[3], {2, -1, 0}));
}

TEST_F(Drawer, ALineHoldsABallUntilTheNextReplacesIt) {
    Spawn("m_Use2DCollider: true, m_EraseOnNewDraw: true");
    app.Drag({300, 500}, {700, 500});
    const SceneObject& ball = app.Spawn("{layer: Props, position: [0, 1, 0], CircleCollider2D: ~, Rigidbody2D: ~}");
    app.Run(1);
    // The line lies at y = 0, so a ball that rests on it has its centre one radius higher, at 0.5.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
    // Even a tap starts a new line and thereby erases the old one, so the ball loses its support.
    app.Tap({100, 100});
    app.Run(1);
    EXPECT_LT(ball.Position().y, -1);
}

TEST_F(Drawer, CanBeClearedUnderTheFingerAndLeavesTheHubWhenDestroyed) {
    DrawLine::DrawLine& drawer = Spawn("m_EraseOnRelease: true");
    app.Tap({500, 500});
    EXPECT_EQ(drawer.Object().ChildCount(), 0);
    app.Press({500, 500});
    // The finger is still down, so the two moves that follow reach a drawer whose current line is
    // gone.
    drawer.Clear();
    app.MoveTo({600, 500});
    app.MoveTo({700, 500});

    EXPECT_TRUE(Controls::ControlManager::Instance().IsRegistered(&drawer));
    // The drawer must leave the manager while it is destroyed. Otherwise the release, the press
    // and the update below would be passed on to an object that no longer exists.
    engine::DestroyNow(drawer.Object());
    app.Release();
    app.Press({500, 500});
    Controls::ControlManager::Instance().ManualUpdate();
    EXPECT_FALSE(engine::FindComponent<engine::LineRenderer>());
}

}  // namespace
}  // namespace Tarnwell
