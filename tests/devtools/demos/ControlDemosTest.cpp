#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "core/controls/ControlManager.h"
#include "devtools/demos/ControlLibDemo.h"
#include "devtools/demos/InputRecorderDemo.h"
#include "support/TestApp.h"
#include "support/Ui.h"

namespace {

using Tarnwell::Controls::ControlManager;
using Tarnwell::Controls::SimpleGameControls;

/// A destroyed demo lasts in memory to the end of the frame: a hub still holding its controls would go on feeding them.
template <class Demo>
void ExpectDeafOnceDestroyed(std::string_view scene, std::string_view registeringToggle, engine::Vec2 awayFromUi) {
    SCOPED_TRACE(scene);
    support::TestApp app(RegisterShipped);
    app.LoadScene("gallery/" + std::string(scene));
    app.Step(2);
    if (!registeringToggle.empty()) support::Tap(app, registeringToggle);

    int presses = 0;
    SimpleGameControls::OnPress.Subscribe(engine::ApplicationLifetime(), [&presses](engine::Vec2) { ++presses; });
    ControlManager& hub = ControlManager::Instance();
    const auto touch = [&hub, awayFromUi] {
        hub.NotifyInputPressed(0, awayFromUi, engine::Time::Now());
        hub.NotifyInputReleased(0, awayFromUi, engine::Time::Now());
    };
    touch();
    ASSERT_EQ(presses, 1);

    engine::DestroyComponentNow(engine::FindComponent<Demo>());
    touch();
    EXPECT_EQ(presses, 1);
    app.Step();
}

TEST(ControlDemos, LeaveTheInputHubWhenDestroyed) {
    ExpectDeafOnceDestroyed<Tarnwell::Controls::Demo::ControlLibDemo>("controls", "Started/Toggle", {540, 1300});
    ExpectDeafOnceDestroyed<InputRecorderDemo>("input-recorder", "", {200, 1000});
}

}  // namespace
