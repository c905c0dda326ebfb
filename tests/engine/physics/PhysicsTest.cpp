/*
 * Spawns small scenes, moves or steps them and compares the callbacks and query results with
 * positions worked out by hand. Feeler, added to each object made through the fixture's Spawn,
 * turns callbacks into sentences in the shared trace, and Step runs one frame and takes them.
 * Queries such as Raycast are also made with no step after spawning, so colliders must be in place
 * at once. The last tests use the 2D world.
 */
#include "../scene/Probe.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace kernel_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "self, what, other" for each callback, so a meeting of two objects made by Spawn gives
// two lines, one from each side.
class Feeler final : public Component {
    void Note(std::string_view what, const Component& other) {
        Trace(fmt::format("{} {} {}", Object().Name(), what, other.Object().Name()));
    }
    void HandleTriggerEnter(Collider& other) override { Note("enters", other); }
    void HandleTriggerStay(Collider& other) override { Note("stays in", other); }
    void HandleTriggerExit(Collider& other) override { Note("leaves", other); }
    void HandleCollisionEnter(const Collision& hit) override {
        // The normal tells a landing from a push: nearly straight up means that this object came
        // down on the other. The 2D handler makes no such difference, so there the ground "lands
        // on" the ball too.
        Note(hit.contacts.at(0).normal.y > 0.9f ? "lands on" : "bumps", *hit.collider);
    }
    void HandleTriggerEnter2D(Collider2D& other) override { Note("enters", other); }
    void HandleCollisionEnter2D(const Collision2D& hit) override { Note("lands on", *hit.collider); }
};

class PhysicsScene : public ::testing::Test {
protected:
    SceneObject& Spawn(std::string_view name, std::string_view fields, std::string_view layer = "Props") {
        // Doubled braces give the literal braces of the YAML map; the fields are pasted in as they
        // are.
        SceneObject& object = app.Spawn(fmt::format("{{name: {}, layer: {}, {}}}", name, layer, fields));
        object.AddComponent<Feeler>();
        return object;
    }

    std::vector<std::string> Step() {
        app.Step();
        return TakeTrace();
    }

    support::TestApp app{RegisterEngine};
};

TEST_F(PhysicsScene, BothSidesOfATriggerAreToldInOrderOfAge) {
    auto& runner = Spawn("Runner", "position: [0, 0, -2], CapsuleCollider: ");
    auto& gate = Spawn("Gate", "BoxCollider: {isTrigger: true}");
    // Overlaps the gate from the start, yet no line of the trace may name it.
    Spawn("Ghost", "BoxCollider: {isTrigger: true}", "Default");
    EXPECT_THAT(Step(), IsEmpty());

    runner.SetPosition({0, 0, -0.9f});
    EXPECT_THAT(Step(), ElementsAre("Runner enters Gate", "Gate enters Runner"));
    EXPECT_THAT(Step(), ElementsAre("Runner stays in Gate", "Gate stays in Runner"));

    // Off and on again between two steps counts as a new meeting: "enters" is told once more
    // instead of "stays in".
    gate.SetActive(false);
    gate.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("Runner enters Gate", "Gate enters Runner"));

    // The gate now ends at z -0.25, out of reach of the runner at -0.9, though neither object has
    // moved.
    gate.GetComponent<BoxCollider>()->SetSize({1, 1, 0.5f});
    EXPECT_THAT(Step(), ElementsAre("Runner leaves Gate", "Gate leaves Runner"));
}

TEST_F(PhysicsScene, ShapesFollowRotationAndMirroring) {
    app.Spawn(R"({layer: Props, scale: [-1, 1, 1], children: [
        {position: [5, 0, 0], rotation: [0, 45, 0], BoxCollider: {isTrigger: true, size: [0.2, 1, 6]}}]})");
    // The last two cases probe the height: half the box is 0.5 and the sphere's radius 0.3, so
    // contact ends at 0.8, between 0.75 and 0.85.
    const std::pair<Vec3, bool> cases[] = {{{-5, 0, 0}, true}, {{-7, 0, 2}, true},     {{-3, 0, 2}, false},
                                           {{5, 0, 0}, false}, {{-5, 0.75f, 0}, true}, {{-5, 0.85f, 0}, false}};
    for (const auto& [center, touches] : cases) {
        // The bool is compared with a count, so "true" asks for exactly one collider.
        EXPECT_EQ(Physics::OverlapSphere(center, 0.3f).size(), touches) << center.x << " " << center.y;
    }
    EXPECT_THAT(Physics::OverlapSphere({-5, 0, 0}, 1, LayerMask::Of(0)), IsEmpty());
}

TEST_F(PhysicsScene, RaysHitAWideThinBoxOnTheFaceTheyMeet) {
    // Turned by 90 degrees about z, the sheet stands upright: its broad face lies at x 0.005 and
    // reaches from y -3 to 3.
    Spawn("Sheet", "rotation: [0, 0, 90], BoxCollider: {size: [6, 0.01, 6]}");
    for (const float height : {0.0f, 0.3f, 2.9f}) {
        // The rays start at z -4 and end at z 1, so they meet the face at a slant; the normal must
        // still be that of the face.
        const Vec3 origin(10, 0, -4);
        const Vec3 target(0.005f, height, 1);
        const RaycastHit hit = Physics::Raycast({origin, Normalized(target - origin)}).value();
        ExpectNear(hit.point, target);
        ExpectNear(hit.normal, RIGHT);
    }
    // Passes 0.005 above the upper edge.
    EXPECT_FALSE(Physics::Raycast({{10, 3.005f, 0}, -RIGHT}));
}

TEST_F(PhysicsScene, RaysHitTheNearestColliderAndAMeshAsItWasGiven) {
    Spawn("Ball", "position: [0, 0, 10], SphereCollider: ");
    auto& wall = Spawn("Wall", "position: [0, 0, 5], MeshCollider: ");
    const Ray ray{{0, 0, 0}, FORWARD};
    // The wall has no mesh yet, so the ray goes through it to the front of the ball, at 10 - 0.5.
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 9.5f, 0.01f);
    EXPECT_FALSE(Physics::Raycast(ray, 9));

    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2});
    wall.GetComponent<MeshCollider>()->SetMesh(mesh);
    // The collider has to keep the triangle it was given: clearing the mesh afterwards must not
    // open the wall.
    mesh->Clear();
    ExpectNear(Physics::Raycast(ray).value().point, {0, 0, 5});
    // Inside the square around the triangle but outside the triangle itself, whose right edge is
    // at x 0.05 for this height.
    EXPECT_FALSE(Physics::Raycast({{0.9f, 0.9f, 0}, FORWARD}));
}

TEST_F(PhysicsScene, ABodyFallsAndComesToRest) {
    Spawn("Floor", "BoxCollider: {size: [10, 1, 10]}");
    auto& ball = Spawn("Ball", "position: [0, 3, 0], SphereCollider: , Rigidbody: ");
    app.Run(2);
    EXPECT_THAT(TakeTrace(), Contains("Ball lands on Floor"));
    // The top of the floor is at 0.5 and the ball's radius adds another 0.5.
    EXPECT_NEAR(ball.Position().y, 1, 0.05f);
}

TEST_F(PhysicsScene, A2DBodyPassesATriggerLandsOnALineAndTakesForces) {
    Spawn("Line", "EdgeCollider2D: {points: [[-9, 0], [9, 0]]}");
    Spawn("Zone", "position: [0, 2, 0], BoxCollider2D: {isTrigger: true, size: 0.2}");
    auto& ball = Spawn("Ball", "position: [0, 4, 0], CircleCollider2D: , Rigidbody2D: {mass: 2}");
    // A force of 12 on a mass of 2 accelerates by 6, so a step of 1/60 second gives the speed of
    // 0.1 checked below.
    ball.GetComponent<Rigidbody2D>()->AddForce({12, 0});
    app.Step();
    EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->velocity.x, 0.1f, 1e-4f);
    app.Run(2);
    // The older object of each pair is told first. Leaving the zone adds nothing, since Feeler has
    // no handler for a 2D exit.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Zone enters Ball", "Ball enters Zone", "Line lands on Ball", "Ball lands on Line"));
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsScene, AnObjectMayBeDestroyedAfterIts2DColliderWasSwitchedOff) {
    auto& wall = Spawn("Wall", "BoxCollider2D: ");
    auto& ball = Spawn("Ball", "position: [5, 0, 0], CircleCollider2D: , Rigidbody2D: ");
    wall.GetComponent<Collider2D>()->SetEnabled(false);
    // Lets the physics take in the switched-off collider before its object goes away.
    app.Step();
    DestroyNow(wall);
    app.Run(1);
    // The ball still falls, so the 2D world goes on stepping after the destruction.
    EXPECT_LT(ball.Position().y, -1);
}

}  // namespace
}  // namespace kernel_test
