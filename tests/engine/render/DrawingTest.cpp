/*
 * Draws small scenes and checks the counts of draw calls and triangles, which show what was
 * batched, left out or simplified. The fixture's app has a 400 by 200 screen and one camera at the
 * origin, looking along z with a vertical view of 90 degrees; Draw renders without advancing time.
 * Other tests follow materials, camera conversions, temporary textures and the lives of particle
 * effects. The overlay test uses its own app with real drawing, because it reads a pixel back.
 */
#include "engine/RegisterEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StackedBand.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// Six faces of two triangles each.
constexpr int CUBE_TRIANGLES = 12;

class Drawing : public testing::Test {
protected:
    MeshRenderer& AddCube(Vec3 position, std::string_view material = "materials/lit") {
        SceneObject& cube = m_App.Spawn(fmt::format("MeshRenderer: {{mesh: models/cube, material: {}}}", material));
        cube.SetPosition(position);
        return *cube.GetComponent<MeshRenderer>();
    }
    // Gives the figures of this one draw, so each call can be compared by itself.
    RenderStats Draw() {
        App().Draw();
        return graphics::Stats();
    }

    // Has to stay above m_Camera: members are initialised in order of declaration, and the camera
    // is spawned in this app.
    support::TestApp m_App{RegisterEngine, {.screenSize = {400, 200}}};
    Camera& m_Camera = *m_App.Spawn("Camera: {clear: Color, fieldOfView: 90, far: 100000}").GetComponent<Camera>();
};

TEST_F(Drawing, ColourAndGlowShareADrawCallButOtherPropertiesAndMirroringDoNot) {
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 50; ++i) cubes.push_back(&AddCube({0, 0, 5 + i}));
    // Colour, glow and fade differ from cube to cube in these four lines, by own materials or by
    // the renderer, and all fifty still go out in one call.
    cubes[1]->OwnMaterial()->SetColor(BLACK);
    cubes[2]->OwnMaterial()->SetColor("_EmissionColor", WHITE);
    cubes[3]->OwnMaterial()->SetFloat("_Fade", 0);
    cubes[4]->SetColor(BLACK);
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_EQ(Draw().triangles, 50 * CUBE_TRIANGLES);

    cubes[5]->OwnMaterial()->SetFloat("_Gloss", 1);
    // Mirroring reverses the winding of the triangles, so this cube needs a call of its own. With
    // the changed gloss that makes 1 + 1 + 1.
    cubes[6]->Object().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Draw().drawCalls, 3);
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeen) {
    AddCube({0, 0, -5});
    // At depth 5 the view reaches 5 up and, being twice as wide as high, 10 to the side, so x 30
    // is far outside.
    AddCube({30, 0, 5});
    AddCube({0, 0, 5}).Object().SetLocalScale({});
    AddCube({0, 0, 5}).Object().SetActive(false);
    AddCube({0, 0, 5}).SetEnabled(false);
    DestroyNow(AddCube({0, 0, 5}).Object());
    AddCube({0, 0, 5}).Object().SetLayer(3);
    // The mask admits layer 0, which leaves out the cube in layer 3.
    m_Camera.m_CullingMask = LayerMask::Of(0);
    EXPECT_EQ(Draw().triangles, 0);

    // Its centre is out of view, but its end reaches in.
    AddCube({30, 0, 5}).Object().SetLocalScale({50, 1, 1});
    EXPECT_EQ(Draw().triangles, CUBE_TRIANGLES);
}

TEST_F(Drawing, AFarRingOfAColumnDrawsTheSideOfItsBandThatFacesTheCamera) {
    m_App.AddFile("models/test_ring.yaml", "shapes: [{torus: [0.255, 0.08], sides: 16, tubeSides: 6}]");
    const auto ring = LoadAsset<Mesh>("models/test_ring");
    auto column = std::make_shared<Mesh>();
    column->SetVertices(ring->Vertices());
    // The full ring serves as the level for any size, and the band below takes over under a screen
    // radius of 17 pixels.
    column->AddLevelOfDetail(ring, INFINITE);
    const auto band = StackedBand(*ring, 16, 0.125f);
    column->AddLevelOfDetail(band, 17);
    MeshRenderer& renderer = AddCube({0, 0, 1});
    renderer.SetSharedMesh(column);
    EXPECT_EQ(Draw().triangles, static_cast<int>(ring->Triangles().size() / 3));

    // One unit covers 100 pixels at distance 1 and 20 at distance 5, so the ring's radius shrinks
    // from roughly 30 pixels to 6, past the limit of 17.
    renderer.Object().SetPosition({0, 0, 5});
    const int facing = static_cast<int>(band->FacingEye({0, 0, -5}).Triangles().size() / 3);
    // Less than two thirds of the band may be left; otherwise picking a side would save little.
    EXPECT_LT(facing * 3, static_cast<int>(band->Triangles().size() / 3) * 2);
    EXPECT_EQ(Draw().triangles, facing);

    // Turned a quarter and widened, it shows the side that now faces the camera.
    DrawList list;
    list.Begin(
        {.viewProjection = glm::perspectiveLH_NO(glm::radians(90.0f), 2.0f, 0.1f, 100.0f), .pixelsPerUnit = 100});
    // Undoing the pose takes the eye from 15 in front to (15, 0, 0) by the turn and to (5, 0, 0)
    // by the scale of 3, the point asked for below.
    const Mat4 pose =
        glm::translate(Mat4(1), {0, 0, 15}) * glm::mat4_cast(FromEuler({0, 90, 0})) * glm::scale(Mat4(1), {3, 1, 3});
    // Compared by address, so FacingEye has to return the same kept mesh for the same side and not
    // a fresh one.
    EXPECT_EQ(list.Sight(*column, pose).mesh, &band->FacingEye({5, 0, 0}));
}

TEST_F(Drawing, UnderASkyNothingIsDrawnBeyondTheFog) {
    m_Camera.m_Clear = CameraClear::Sky;
    AddCube({0, 0, 500});
    // Includes what the sky itself draws; the cube's part is found as the difference once the fog
    // is on.
    const int clear = Draw().triangles;
    RenderSettings::Current().fog = true;
    EXPECT_EQ(Draw().triangles, clear - CUBE_TRIANGLES);
}

TEST_F(Drawing, AnOwnMaterialLastsUntilASharedOneIsSet) {
    MeshRenderer& cube = AddCube({});
    const std::shared_ptr<Material> shared = cube.SharedMaterial();
    const std::shared_ptr<Material> own = cube.OwnMaterial();
    own->SetColor(BLACK);
    EXPECT_EQ(cube.OwnMaterial(), own);
    EXPECT_EQ(own->Name(), "lit (Instance)");
    EXPECT_EQ(shared->GetColor(), WHITE);
    // A copied renderer must not share the own material, or colouring one would colour both.
    EXPECT_NE(Instantiate(cube).OwnMaterial(), own);

    cube.SetSharedMaterial(shared);
    // The black copy is dropped: the next own material is made anew from the shared one, which
    // stayed white.
    EXPECT_EQ(cube.OwnMaterial()->GetColor(), WHITE);
}

TEST_F(Drawing, CamerasConvertBetweenWorldAndScreen) {
    m_Camera.Object().SetPosition({1, 2, 3});
    m_Camera.Object().SetEulerAngles({0, 90, 0});
    const Vec3 point(11, 7, -7);  // 10 ahead, 5 up and 10 to the right.
    // Half the height is 100 pixels, so at depth 10 a unit takes 10: 200 + 10 * 10 is 300 and 100
    // + 5 * 10 is 150. The third number is the depth.
    EXPECT_LT(glm::distance(m_Camera.WorldToScreenPoint(point), Vec3(300, 150, 10)), 1e-3f);
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(m_Camera.WorldToScreenPoint({-5, 2, 3}).z, 0);

    m_Camera.m_Viewport = {{0.5f, 0}, {0.5f, 1}};
    for (const bool orthographic : {false, true}) {
        m_Camera.m_IsOrthographic = orthographic;
        const Vec3 onScreen = m_Camera.WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(m_Camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = m_Camera.ScreenPointToRay(onScreen);
        // Measured from the ray's own origin, since an orthographic ray does not start at the
        // camera's position. The check holds only for a direction of unit length.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(Drawing, TheMainCameraIsTheTaggedOneWhileItIsActive) {
    SceneObject& tagged = m_App.Spawn("{tag: MainCamera, Camera: {}}");
    EXPECT_EQ(Camera::Main(), tagged.GetComponent<Camera>());
    tagged.SetActive(false);
    // With the tagged camera inactive, the untagged one of the fixture takes its place.
    EXPECT_EQ(Camera::Main().Get(), &m_Camera);

    m_Camera.SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Draw().drawCalls, 0);
}

TEST_F(Drawing, TemporaryTexturesAreReusedOnlyOnceLetGo) {
    auto first = graphics::TemporaryTexture({8, 8});
    const auto second = graphics::TemporaryTexture({8, 8});
    EXPECT_NE(first, second);
    // Kept for comparison alone; it holds no share of the texture.
    const RenderTexture* address = first.get();
    first.reset();
    // The second texture is still held, so the one to reuse is the first.
    EXPECT_EQ(graphics::TemporaryTexture({8, 8}).get(), address);
}

TEST_F(Drawing, AnEffectEndsWhenItsChildrenHaveDiedOutToo) {
    // The parent's particles are gone after 0.2 seconds. The child emits 20 a second for 0.5
    // seconds, about 10, and the last of them dies at 1.5.
    const Ref<SceneObject> effect = m_App.Spawn(R"(
position: [0, 0, 10]
ParticleSystem: {burst: 5, lifetime: 0.2, stopAction: Destroy}
children:
  - ParticleSystem: {rate: 20, duration: 0.5, lifetime: 1}
)");
    m_App.Run(0.1f);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), 5);
    EXPECT_EQ(Draw().drawCalls, 1);
    m_App.Run(0.8f);
    // 0.9 seconds have passed: the parent is empty but the child's particles live, so the effect
    // must still exist. The lines below would otherwise use an empty reference.
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->Child(0).GetComponent<ParticleSystem>()->ParticleCount(), 10, 1);
    m_App.Run(0.8f);
    // At 1.7 seconds the last particle has died, and the reference turns false with its object.
    EXPECT_FALSE(effect);
}

TEST_F(Drawing, ALoopingEffectReportsOnceAfterItIsStoppedAndCanPlayAgain) {
    ParticleSystem& effect = *m_App
                                  .Spawn(
                                      "ParticleSystem: {playOnEnable: false, loop: true, burst: 3, duration: 0.2, "
                                      "lifetime: 0.5, stopAction: Callback}")
                                  .GetComponent<ParticleSystem>();
    int reports = 0;
    effect.OnStopped.Subscribe(effect, [&] { ++reports; });
    m_App.Step();
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    m_App.Run(2);
    effect.Stop();
    m_App.Step();
    // A burst of 3 comes each 0.2 seconds and lives for 0.5, so at least two bursts are alive.
    // Stop ends the emission but leaves them, hence no report yet.
    EXPECT_GE(effect.ParticleCount(), 6);
    EXPECT_EQ(reports, 0);
    m_App.Run(1);
    EXPECT_EQ(reports, 1);

    effect.Play();
    m_App.Step();
    // A replay starts from its first burst, with nothing left over from the earlier run.
    EXPECT_EQ(effect.ParticleCount(), 3);
    effect.Object().SetActive(false);
    m_App.Step();
    EXPECT_EQ(effect.ParticleCount(), 0);
    // Switching the object off clears the particles at once, and that does not count as having
    // stopped.
    EXPECT_EQ(reports, 1);
}

TEST(OverlayDrawing, AnEffectOverTheInterfaceGoesUnderTheCanvasesAboveItsOrder) {
    support::TestApp app(RegisterEngine, {.screenSize = {100, 100}, .draws = true});
    app.Spawn(R"({Canvas: {sortOrder: 1}, Image: {color: "#0000FF"}})");
    SceneObject& cover = app.Spawn(R"({Canvas: {sortOrder: 5}, Image: {color: "#FF0000"}})");
    // Without speed and with a long life, the one particle of size 90 stays over the centre pixel
    // that is read.
    ParticleSystem& effect =
        *app.Spawn(R"({position: [50, 50, 0], ParticleSystem: {overlay: true, overlayOrder: 3, burst: 1, speed: 0,
                       size: 90, lifetime: 100, colors: ["#00FF00"], material: materials/unlit}})")
             .GetComponent<ParticleSystem>();
    const auto shown = [&] {
        app.Step();
        return graphics::ReadScreen().At(50, 50);
    };
    EXPECT_EQ(shown(), (Color32{255, 0, 0, 255}));
    cover.SetActive(false);
    EXPECT_EQ(shown(), (Color32{0, 255, 0, 255}));
    cover.SetActive(true);
    // At equal order the effect goes above the canvas, so the pixel turns from red to green.
    effect.m_OverlayOrder = 5;
    EXPECT_EQ(shown(), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
