/*
 * Checks that destroying a demo takes its controls out of the shared input hub at once. A template
 * loads the scene, sends a press straight to the hub, destroys the demo component and sends
 * another press; a probe passed in by the caller tells whether each was heard.
 */
#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "core/controls/ControlManager.h"
#include "devtools/demos/ControlLibDemo.h"
#include "devtools/demos/GraffitiDemo.h"
#include "devtools/demos/InputRecorderDemo.h"
#include "support/TestApp.h"
#include "support/Ui.h"

namespace {

using Tarnwell::Controls::ControlManager;
using Tarnwell::Controls::SimpleGameControls;

constinit engine::Static<int> s_Presses;

// Reading also resets the counter, so a press heard earlier cannot answer for a later one.
bool SimpleControlsHeardAPress() {
    return std::exchange(*s_Presses, 0) > 0;
}

bool SprayIsOut() {
    return engine::FindObject("Spray", engine::Search::IncludeInactive)->ActiveSelf();
}

/// A destroyed demo lasts in memory to the end of the frame: a hub still holding its controls would go on feeding them.
template <class Demo>
void ExpectDeafOnceDestroyed(std::string_view scene, std::string_view registeringToggle, engine::Vec2 awayFromUi,
                             bool (*heardAPress)()) {
    SCOPED_TRACE(scene);
    support::TestApp app(RegisterShipped);
    app.LoadScene("gallery/" + std::string(scene));
    app.Step(2);
    // Some demos register their controls only after a toggle is switched on; an empty path skips
    // this.
    if (!registeringToggle.empty()) support::Tap(app, registeringToggle);
    SimpleGameControls::OnPress.Subscribe(engine::ApplicationLifetime(), [](engine::Vec2) { ++*s_Presses; });

    ControlManager& hub = ControlManager::Instance();
    const auto press = [&] {
        hub.NotifyInputPressed(0, awayFromUi, engine::Time::Now());
        // The probe runs before the release because the spray is looked for while the finger is
        // still down.
        const bool heard = heardAPress();
        hub.NotifyInputReleased(0, awayFromUi, engine::Time::Now());
        return heard;
    };
    // The first press must be heard, or the silence after destruction would prove nothing.
    ASSERT_TRUE(press());
    engine::DestroyComponentNow(engine::FindComponent<Demo>());
    EXPECT_FALSE(press());
    app.Step();
}

TEST(ControlDemos, LeaveTheInputHubWhenDestroyed) {
    ExpectDeafOnceDestroyed<Tarnwell::Controls::Demo::ControlLibDemo>("controls", "Started/Toggle", {540, 1300},
                                                                      SimpleControlsHeardAPress);
    ExpectDeafOnceDestroyed<InputRecorderDemo>("input-recorder", "", {200, 1000}, SimpleControlsHeardAPress);
    ExpectDeafOnceDestroyed<Tarnwell::Graffiti::Demo::GraffitiDemo>("graffiti", "", {540, 1200}, SprayIsOut);
}

}  // namespace
