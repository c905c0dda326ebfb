/*
 * Gives the control tests a running app in which gestures become lines of text. The constructor
 * builds the UI, starts the controls and subscribes to their events, and each handler adds a line
 * to one list. A test then drives the device through app and compares what Heard returns.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/RegisterCore.h"
#include "core/controls/ControlManager.h"
#include "core/controls/SimpleGameControls.h"
#include "support/Ui.h"

namespace Tarnwell::Controls {

// Feeds input to the hub once per frame. A test can disable it to update a source by hand.
struct HubPump final : engine::Component {
    void Update() override { ControlManager::Instance().ManualUpdate(); }
};

/// A pumped hub with the game's controls on it, and a button in the bottom left corner of the screen.
class ControlsFixture : public testing::Test {
protected:
    // The middle of the 200 by 200 button.
    static constexpr engine::Vec2 ON_BUTTON{100, 100};

    ControlsFixture() {
        ui = app.Spawn(R"(
Canvas:
children: [{name: Button, Button: {}, RectTransform: {anchor: bottom-left, size: [200, 200]}}])");
        ui->AddComponent<HubPump>();
        ui->GetComponentInChildren<engine::Button>()->onClick.Subscribe(ui, [this] { m_Heard.push_back("click"); });

        controls.StartControls();
        Listen(SimpleGameControls::OnPress, "press");
        Listen(SimpleGameControls::OnRelease, "release");
        Listen(SimpleGameControls::OnTap, "tap");
        Listen(SimpleGameControls::OnDoubleTap, "double tap");
        Listen(SimpleGameControls::OnSwipe, "swipe");
        // Notes the delta alone, not the position.
        SimpleGameControls::OnMove.Subscribe(ui, [this](engine::Vec2, engine::Vec2 delta) { Note("move", delta); });
        SimpleGameControls::OnReset.Subscribe(ui, [this] { m_Heard.push_back("reset"); });
        app.Step();
    }

    void Listen(engine::Event<engine::Vec2>& event, std::string name) {
        event.Subscribe(ui, [this, name](engine::Vec2 value) { Note(name, value); });
    }

    /// Since the last call.
    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

private:
    void Note(std::string_view name, engine::Vec2 v) { m_Heard.push_back(fmt::format("{} {},{}", name, v.x, v.y)); }

    // Declared before app and so destroyed after it, as handlers write to it.
    std::vector<std::string> m_Heard;

protected:
    // Comes before the hub, the controls and the UI because they are created inside the running
    // app and must go before it does.
    support::TestApp app{RegisterCore};
    ControlManager& hub = ControlManager::Instance();
    SimpleGameControls controls;
    engine::Ref<engine::SceneObject> ui;
};

}  // namespace Tarnwell::Controls
