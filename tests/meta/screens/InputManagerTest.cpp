/*
 * Taps the screen in a scene that holds just an InputManager, and checks that the press reaches
 * the controls made exclusive beforehand, and that the spawned component has become
 * InputManager::instance.
 */
#include "common/RegisterShipped.h"
#include "core/controls/SimpleGameControls.h"
#include "meta/screens/InputManager.h"
#include "support/TestApp.h"

namespace {

using namespace sablewing::QXJ;

TEST(InputManager, PumpsTheHubInASceneWithoutAGameManager) {
    using namespace Tarnwell::Controls;
    support::TestApp app(RegisterShipped);
    SimpleGameControls controls;
    ControlManager::Instance().SetExclusiveControllable(controls);
    const auto pump = app.Spawn("InputManager:").GetComponent<InputManager>();
    int presses = 0;
    // The handler adds to a local through a reference, so it must not run after the test returns.
    SimpleGameControls::OnPress.Subscribe(pump, [&](engine::Vec2) { ++presses; });
    app.Tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(InputManager::instance, pump);
}

}  // namespace
