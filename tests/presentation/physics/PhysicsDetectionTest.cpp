/*
 * Checks that the 3D and 2D relays pass on trigger and collision events in the order a falling
 * body causes them. One scene serves both, since its trigger and floor carry colliders of both
 * kinds.
 */
#include "presentation/RegisterPresentation.h"
#include "presentation/physics/PhysicsDetection.h"
#include "support/TestApp.h"

namespace Tarnwell::Widgets {
namespace {

using namespace engine;

/// Lets a ball fall through a trigger onto a floor, and lists what the ball's relay says, without the repeats.
template <class Relay>
std::vector<std::string> ContactsOf(support::TestApp& app, SceneObject& ball) {
    std::vector<std::string> heard;
    const auto note = [&](auto& event, std::string name) {
        // The name is copied because it is gone by the time events arrive, while the list is
        // shared by the six handlers.
        event.Subscribe(&ball, [&heard, name](auto&&) {
            if (heard.empty() || heard.back() != name) heard.push_back(name);
        });
    };
    Relay& relay = *ball.GetComponent<Relay>();
    note(relay.TriggerEnter, "enter");
    note(relay.TriggerStay, "stay");
    note(relay.TriggerExit, "exit");
    note(relay.CollisionEnter, "hit");
    note(relay.CollisionStay, "rest");
    note(relay.CollisionExit, "leave");
    app.Run(3);
    // Moving the ball far away ends its contact with the floor, which brings the last event.
    ball.SetPosition({20, 20, 0});
    app.Run(0.1f);
    // The handlers refer to the local list, so the ball they are tied to has to go before the list
    // does.
    DestroyNow(ball);
    return heard;
}

TEST(PhysicsDetection, RelaysPassOnEveryKindOfContact) {
    support::TestApp app(RegisterPresentation);
    const std::vector<std::string> fall{"enter", "stay", "exit", "hit", "rest", "leave"};
    app.Spawn("{layer: Props, position: [0, -2, 0], BoxCollider: {isTrigger: true}, BoxCollider2D: {isTrigger: true}}");
    // The gap between trigger and floor lets the ball leave the first before it hits the second,
    // which keeps the order fixed.
    app.Spawn("{layer: Props, position: [0, -5, 0], BoxCollider: ~, BoxCollider2D: ~}");
    auto& ball = app.Spawn("{layer: Props, SphereCollider: ~, Rigidbody: ~, PhysicsDetection3D: ~}");
    EXPECT_EQ(ContactsOf<PhysicsDetection3D>(app, ball), fall);
    auto& disc = app.Spawn("{layer: Props, CircleCollider2D: ~, Rigidbody2D: ~, PhysicsDetection2D: ~}");
    EXPECT_EQ(ContactsOf<PhysicsDetection2D>(app, disc), fall);
}

}  // namespace
}  // namespace Tarnwell::Widgets
