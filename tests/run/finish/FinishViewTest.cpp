#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "run/ScreenTexts.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/Head.h"
#include "run/character/MoveLateral.h"
#include "run/character/RingNeck.h"
#include "run/finish/FinishGame.h"
#include "run/finish/MissedDoors.h"

namespace sablewing::QXJ {
namespace {

using namespace screen_texts;

/// Whether the segment from `a` to `b` passes through the square from -1 to 1.
bool CrossesUnitSquare(Vec2 a, Vec2 b) {
    float enter = 0, leave = 1;
    const Vec2 along = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // Clips against side * p <= 1.
            const float start = side * a[axis] - 1, rate = side * along[axis];
            if (rate == 0) {
                if (start > 0) return false;
                continue;
            }
            const float t = -start / rate;
            if (rate < 0)
                enter = std::max(enter, t);
            else
                leave = std::min(leave, t);
        }
    }
    return enter <= leave;
}

/// The meshes whose triangles the camera's near plane cuts within the picture: the camera is inside them.
std::vector<std::string> MeshesCut(const engine::Camera& camera) {
    std::vector<std::string> cut;
    const engine::Mat4 toClip = camera.Projection() * camera.WorldToView();
    // On the near plane, z = -w in clip space.
    const auto beyond = [](const Vec4& clip) { return clip.z + clip.w; };
    for (const auto& renderer : engine::FindComponents<engine::MeshRenderer>()) {
        const engine::SceneObject& object = renderer->Object();
        if (!renderer->IsActiveAndEnabled() || !renderer->SharedMesh() || renderer->m_IsOverlay ||
            renderer->m_Shadows == engine::ShadowMode::ShadowsOnly || !camera.m_CullingMask.Contains(object.Layer())) {
            continue;
        }
        const engine::Bounds bounds = renderer->WorldBounds();
        int inFront = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            inFront += beyond(toClip * Vec4(bounds.center + sign * bounds.extents, 1)) > 0;
        }
        if (inFront == 0 || inFront == 8) continue;

        const engine::Mat4 meshToClip = toClip * object.LocalToWorld();
        const engine::Mesh& mesh = *renderer->SharedMesh();
        const auto& vertices = mesh.Vertices();
        const auto triangles = mesh.AllTriangles();
        bool isCut = false;
        for (std::size_t t = 0; t + 2 < triangles.size() && !isCut; t += 3) {
            std::array<Vec4, 3> clip;
            std::array<Vec3, 3> world;
            for (int k = 0; k < 3; ++k) {
                world[k] = object.TransformPoint(vertices.at(triangles[t + k]));
                clip[k] = meshToClip * Vec4(vertices.at(triangles[t + k]), 1);
            }
            // A wing shrunk to nothing near the camera is not there.
            if (glm::length(glm::cross(world[1] - world[0], world[2] - world[0])) < 1e-6f) continue;
            std::vector<Vec2> onPlane;
            for (int k = 0; k < 3; ++k) {
                const Vec4& p = clip[k];
                const Vec4& q = clip[(k + 1) % 3];
                if ((beyond(p) > 0) == (beyond(q) > 0)) continue;
                const Vec4 hit = glm::mix(p, q, beyond(p) / (beyond(p) - beyond(q)));
                onPlane.push_back(Vec2(hit) / hit.w);
            }
            isCut = onPlane.size() == 2 && CrossesUnitSquare(onPlane[0], onPlane[1]);
        }
        if (isCut) cut.push_back(object.Path());
    }
    return cut;
}

struct View {
    int level;
    int rings;   ///< On the neck at the monuments.
    float lane;  ///< Where the runner meets the doors.
    engine::Vec2i size;
    const char* language;

    friend void PrintTo(const View& view, std::ostream* out) {
        *out << "level" << view.level << '_' << view.rings << "rings_"
             << (view.lane < 0   ? "left_"
                 : view.lane > 0 ? "right_"
                                 : "")
             << view.size.x << 'x' << view.size.y << '_' << view.language;
    }
};

/// Walks frame by frame from the finish line to the win screen. With RINGSTRIDE_SHOTS naming a folder, it leaves a
/// picture there every few frames.
class FinishView : public testing::TestWithParam<View> {
protected:
    static inline const char* s_Shots = std::getenv("RINGSTRIDE_SHOTS");
};

TEST_P(FinishView, NoTextMeetsAnotherAndTheCameraStaysOutOfEverything) {
    const View& view = GetParam();
    platform::HeadlessOptions options{.screenSize = view.size, .language = view.language, .draws = s_Shots != nullptr};
    // The ranking covers the finish with a screen of its own.
    options.files["settings/remote_config.yaml"] = "type: RemoteConfig\nvalues: {metaranking: \"false\"}\n";
    FinishGame game(view.level, std::move(options));
    // The neck that meets the doors is as long as a run can make it, and the doors are overruled for the monuments.
    game.OverruleTheDoors(view.rings);
    game.JumpToTheLine(std::min(view.rings, Library::MaxNeckCount));
    game.Runner().m_MoveLateral->SetTargetLateralPos(view.lane, 0.1f);
    // Fine enough steps that the camera cannot pass through a post between two of them.
    game.Device().clock->frameTime = 1.0 / 240;

    std::map<std::string, std::string> garbled, missed;
    std::set<std::string> cut;
    MissedDoors doors;
    int frame = 0;
    const auto check = [&] {
        const engine::Camera& camera = *engine::Camera::Main();
        FindGarbled(TextsOnScreen(camera), garbled);
        for (const auto& mesh : MeshesCut(camera)) cut.insert(mesh);
        doors.Look(camera, missed);
        if (s_Shots && frame++ % 48 == 0) {
            game.Screenshot(fmt::format("{}/{}_{:04}.png", s_Shots, NameOf(view), frame));
        }
    };
    ASSERT_TRUE(game.RunUntil(
        [&] {
            check();
            return game.CurrentState() == support::Game::State::WIN;
        },
        90));
    for (int i = 0; i < 960; ++i) {
        game.Step();
        check();
    }
    EXPECT_THAT(garbled, testing::IsEmpty());
    EXPECT_THAT(cut, testing::IsEmpty());
    doors.FindUnseen(missed);
    EXPECT_THAT(missed, testing::IsEmpty());

    // However tall, the runner is seen: the neck has a width and the face a size that read.
    const engine::Camera& camera = *engine::Camera::Main();
    const auto& rings = support::Game::Neck().RingNecks();
    const auto& middle = *rings.at(std::min<std::size_t>(view.rings, rings.size()) / 2);
    const float width = static_cast<float>(engine::Screen::Width());
    EXPECT_GE(OnScreen(camera, middle.Object().GetComponentInChildren<engine::MeshRenderer>()->WorldBounds()).size.x,
              0.04f * width);
    const auto face = support::Game::Neck().m_Head->Object().Find("Face")->GetComponent<engine::MeshRenderer>();
    EXPECT_GE(OnScreen(camera, face->WorldBounds()).size.y, 0.04f * width);
}

/// Short, long and very long necks, the last at a bonus level too, in either language at 3:4, 9:16 and 9:21; and some
/// short necks in the outer lanes, where the camera runs past the doors' posts.
std::vector<View> Views() {
    struct Run {
        int level, rings;
        float lane;
    };
    std::vector<View> views;
    for (const Run& run : {Run{3, 10, 0}, Run{4, 60, 2}, Run{12, 200, -2}, Run{29, 500, 0}, Run{30, 500, 2}}) {
        for (const engine::Vec2i& size :
             {engine::Vec2i(900, 1200), engine::Vec2i(1080, 1920), engine::Vec2i(900, 2100)}) {
            for (const char* language : {"de", "zh"}) views.push_back({run.level, run.rings, run.lane, size, language});
        }
    }
    for (const Run& run : {Run{7, 10, 2}, Run{8, 20, 2}, Run{9, 12, -2}})
        views.push_back({run.level, run.rings, run.lane, {900, 1200}, "en"});
    return views;
}

INSTANTIATE_TEST_SUITE_P(Finish, FinishView, testing::ValuesIn(Views()), BY_NAME);

}  // namespace
}  // namespace sablewing::QXJ
