/*
 * Connects toggles and sliders to one SimpleGameControls and to the shared ControlManager. The
 * swipe settings are kept in fields, and each change sends all of them to the controls through
 * HandOverThresholds. The lock toggles go to the manager instead, under a name of their own.
 * Update drives the manager and then writes what it and the controls report to the debug label.
 */
#include "devtools/demos/ControlLibDemo.h"

#include "core/controls/ControlManager.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Tarnwell::Controls::Demo {
namespace {

// The name tells the locks apart, so a toggle must release under the same name that it added.
void SetLock(std::string_view name, bool doLock) {
    if (doLock) {
        ControlManager::Instance().AddLock(name);
    } else {
        ControlManager::Instance().ReleaseLock(name);
    }
}

}  // namespace

void ControlLibDemo::Describe(engine::TypeInfo<ControlLibDemo>& type) {
    type.Field("m_SwipeMinCmDistanceSqr", &ControlLibDemo::m_SwipeMinCmDistanceSqr);
    type.Field("m_SwipeTimeThreshold", &ControlLibDemo::m_SwipeTimeThreshold);
    type.Field("m_SwipeOnMove", &ControlLibDemo::m_SwipeOnMove);
    type.Field("m_DistanceText", &ControlLibDemo::m_DistanceText);
    type.Field("m_TimeText", &ControlLibDemo::m_TimeText);
    type.Field("m_DebugText", &ControlLibDemo::m_DebugText);
    type.Field("m_StartedToggle", &ControlLibDemo::m_StartedToggle);
    type.Field("m_SwipeOnMoveToggle", &ControlLibDemo::m_SwipeOnMoveToggle);
    type.Field("m_LockAToggle", &ControlLibDemo::m_LockAToggle);
    type.Field("m_LockBToggle", &ControlLibDemo::m_LockBToggle);
    type.Field("m_DistanceSlider", &ControlLibDemo::m_DistanceSlider);
    type.Field("m_TimeSlider", &ControlLibDemo::m_TimeSlider);
}

// Only subscribes. The thresholds are not handed over here, so m_Controls keeps its own until a
// toggle or slider first changes one. All the toggles and sliders must be assigned, as they are
// used without a test.
void ControlLibDemo::HandleCreate() {
    // Where a game would act on the gestures.
    for (auto* gesture : {&SimpleGameControls::OnTap, &SimpleGameControls::OnSwipe, &SimpleGameControls::OnDoubleTap}) {
        gesture->Subscribe(this, [](engine::Vec2) {});
    }
    m_StartedToggle->onValueChanged.Subscribe(this, &ControlLibDemo::OnControlStartedToggleChanged);
    m_SwipeOnMoveToggle->onValueChanged.Subscribe(this, &ControlLibDemo::OnSwipeOnMoveToggleChanged);
    m_LockAToggle->onValueChanged.Subscribe(this, &ControlLibDemo::SetLockA);
    m_LockBToggle->onValueChanged.Subscribe(this, &ControlLibDemo::SetLockB);
    m_DistanceSlider->onValueChanged.Subscribe(this, &ControlLibDemo::OnSwipeCmDistanceChanged);
    m_TimeSlider->onValueChanged.Subscribe(this, &ControlLibDemo::OnSwipeTimeChanged);
}

void ControlLibDemo::HandleDestroy() {
    // m_Controls is a member and goes away with this component, so it must not stay registered.
    // The test leaves out the stop if the manager does not hold it, as when it was never started.
    if (ControlManager::Instance().IsRegistered(m_Controls)) m_Controls.StopControls();
}

void ControlLibDemo::Update() {
    ControlManager& hub = ControlManager::Instance();
    // Comes before the label is written, so that the text shows the state after this frame's
    // update.
    hub.ManualUpdate();
    // A lock hides the gesture details: the label shows only that the manager is locked.
    m_DebugText->SetText(hub.Locked() ? "LOCKED" : m_Controls.GetDebugString());
}

void ControlLibDemo::OnControlStartedToggleChanged(bool value) {
    if (value) {
        m_Controls.StartControls();
    } else {
        m_Controls.StopControls();
    }
}

void ControlLibDemo::OnSwipeOnMoveToggleChanged(bool value) {
    m_SwipeOnMove = value;
    HandOverThresholds();
}

// The slider gives a plain distance, but the controls take its square: 2 cm is stored as 4. The
// label is made from the unsquared value and so still shows 2.
void ControlLibDemo::OnSwipeCmDistanceChanged(float distance) {
    m_SwipeMinCmDistanceSqr = distance * distance;
    HandOverThresholds();
    m_DistanceText->SetText(fmt::format("Swipe Min Dist: {}cm", engine::FormatFixed(distance, 2)));
}

// Stored as it comes, in seconds; only the distance is squared.
void ControlLibDemo::OnSwipeTimeChanged(float time) {
    m_SwipeTimeThreshold = time;
    HandOverThresholds();
    m_TimeText->SetText(fmt::format("Swipe Max Time: {}s", engine::FormatFixed(time, 2)));
}

void ControlLibDemo::SetLockA(bool doLock) {
    SetLock("A", doLock);
}

void ControlLibDemo::SetLockB(bool doLock) {
    SetLock("B", doLock);
}

// Sends the three values together, so a change to one repeats the other two. From the defaults,
// moving only the time slider to 0.4 hands over 0.6, 0.4 and false.
void ControlLibDemo::HandOverThresholds() {
    m_Controls.SetSwipeThresholds(m_SwipeMinCmDistanceSqr, m_SwipeTimeThreshold, m_SwipeOnMove);
}

}  // namespace Tarnwell::Controls::Demo
