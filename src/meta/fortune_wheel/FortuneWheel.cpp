/*
 * Builds a prize wheel from its slots, lets the player drag it, and turns a fast enough release
 * into a free spin. The spin keeps its speed for a while, then either slows to zero or, when a
 * slot index is forced, hands over to a tween that ends on that slot. Both ways end in StopWheel,
 * which waits, claims the prize under the tick and reopens the wheel to dragging.
 */
#include "meta/fortune_wheel/FortuneWheel.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "meta/fortune_wheel/Tick.h"

namespace Tarnwell::FortuneWheel {

using engine::Vec2;

namespace {

constexpr float TICK_SHIFT = 10;  ///< Degrees by which a leaning tick moves the selection.
constexpr float MAX_JITTER = 15;  ///< Degrees by which a forced spin misses the middle of its slot.
constexpr float SETTLE_SECONDS = 1;

float AngleOf(const engine::Component& component) {
    return component.Object().EulerAngles().z;
}

}  // namespace

void WheelSlotData::Describe(engine::TypeInfo<WheelSlotData>& type) {
    type.Field("baseWheelSlotAsset", &WheelSlotData::baseWheelSlotAsset);
    type.Field("Color", &WheelSlotData::Color);
}

void FortuneWheel::Describe(engine::TypeInfo<FortuneWheel>& type) {
    type.Requires<engine::RectTransform>();
    type.Field("m_WheelSlotToInstantiate", &FortuneWheel::m_WheelSlotToInstantiate);
    type.Field("m_Tick", &FortuneWheel::m_Tick);
    type.Field("m_Knob", &FortuneWheel::m_Knob);
    type.Field("m_Slots", &FortuneWheel::m_Slots);
    type.Field("m_SlowdownForce", &FortuneWheel::m_SlowdownForce);
    type.Field("m_ForceThreshold", &FortuneWheel::m_ForceThreshold);
    type.Field("m_MaximumRotationForce", &FortuneWheel::m_MaximumRotationForce);
    type.Field("m_TimeBeforeSlowDown", &FortuneWheel::m_TimeBeforeSlowDown);
}

void FortuneWheel::HandleCreate() {
    FortuneWheelControls::OnMove.Subscribe(this, &FortuneWheel::OnMove);
    FortuneWheelControls::OnRelease.Subscribe(this, &FortuneWheel::OnRelease);
    Initialize();
}

// The rebuild must follow at once, because Update uses the `Slot` instance of each entry.
void FortuneWheel::SetSlots(std::vector<WheelSlotData> slots) {
    m_Slots = std::move(slots);
    Initialize();
}

void FortuneWheel::Initialize() {
    // Clears all children, so nothing but slots and knobs may be placed under this object.
    for (engine::SceneObject* child : Object().Children()) engine::Destroy(child);
    GenerateWheel();
    PlaceKnobs();
}

void FortuneWheel::GenerateWheel() {
    for (int i = 0; i < std::ssize(m_Slots); ++i) {
        WheelSlotData& data = m_Slots[i];
        const engine::Ref<BaseWheelSlotAsset> prize = data.baseWheelSlotAsset.get();
        data.Slot = engine::Instantiate(*m_WheelSlotToInstantiate, {.parent = Object()});
        data.Slot->Initialize(*prize, GetFillAmount(), data.Color);
        data.Slot->Object().Rotate({0, 0, GetSlotRotationAngle(i)});
    }
}

void FortuneWheel::PlaceKnobs() {
    for (int i = 0; i < std::ssize(m_Slots); ++i) {
        engine::Instantiate(m_Knob->Object(), {.parent = Object()})
            .RotateAround(Object().Position(), engine::FORWARD, GetSlotRotationAngle(i));
    }
}

void FortuneWheel::ActivateWheel() {
    m_IsActivated = true;
    OnWheelActivated.Raise();
}

// Blocks new drags only; a spin under way runs on and pays its prize.
void FortuneWheel::DisableWheel() {
    m_IsActivated = false;
    OnWheelDisabled.Raise();
}

void FortuneWheel::ForceRotation(float step) {
    Object().Rotate({0, 0, step});
    OnWheelRotating.Raise(step);
}

void FortuneWheel::OnMove(Vec2 position, Vec2 delta) {
    if (!m_IsActivated || m_FreeWheel) return;
    m_IsMovedByPlayer = true;
    OnWheelMovedByPlayer.Raise();

    // The angle the pointer sweeps around the centre: an arm of (100, 0) moved by (0, 100) gives
    // 45 degrees, before the limit is applied.
    const Vec2 arm = position - Vec2(Object().Position());
    m_RotationSpeed =
        engine::Clamp(engine::SignedAngle(arm, arm + delta), -m_MaximumRotationForce, m_MaximumRotationForce);
    ForceRotation(m_RotationSpeed);
}

void FortuneWheel::OnRelease() {
    m_IsMovedByPlayer = false;
    OnWheelReleasedByPlayer.Raise();
    // Too slow to count as a spin, so it starts no free wheel and claims no prize.
    if (std::abs(m_RotationSpeed) <= m_ForceThreshold) return;

    m_FreeWheel = true;
    m_CanWheelSlowDown = false;
    StartRoutine(CO_AllowSlowDown());
    OnWheelFreeWheeling.Raise();
}

engine::Routine FortuneWheel::CO_AllowSlowDown() {
    co_await engine::Seconds(m_TimeBeforeSlowDown);
    m_CanWheelSlowDown = true;
}

void FortuneWheel::Update() {
    for (const WheelSlotData& data : m_Slots) data.Slot->SetHighlight(IsSelected(*data.Slot));
    RotateWheel();
    // Runs on each frame at rest; StopWheel itself ignores the calls that do not end a spin.
    if (m_RotationSpeed == 0) StopWheel();
}

void FortuneWheel::RotateWheel() {
    if (m_RotationSpeed == 0 || m_IsCheatRolling || m_IsMovedByPlayer) return;
    if (m_CanWheelSlowDown && m_FreeWheel && m_CheatIndex >= 0) {
        ActivateCheat();
    } else if (m_CanWheelSlowDown) {
        // Reaches exactly 0 without overshooting, from either direction, which the comparisons
        // with 0 rely on. A speed of 3 and a force of 1 take three seconds.
        m_RotationSpeed = engine::MoveTowards(m_RotationSpeed, 0, m_SlowdownForce * engine::Time::Delta());
    }
    // In a free spin the speed counts half turns per second: 2 means 360 degrees per second, or
    // 7.2 in a frame of 0.02 seconds.
    ForceRotation(m_RotationSpeed * 180 * engine::Time::Delta());
}

void FortuneWheel::ActivateCheat() {
    // The slot's knobs must stay clear of the tick, or it could lean over to a neighbour.
    const float jitter = engine::Clamp(SlotWidth() / 2 - TICK_SHIFT - 0.5f, 0.0f, MAX_JITTER);
    // The wheel angle that leaves the slot half a width past zero. For a slot at 90 degrees, 45
    // wide and without jitter, it is 292.5, and 90 + 292.5 comes round to 22.5.
    const float rest =
        360 - (GetSlotRotationAngle(m_CheatIndex) - SlotWidth() / 2 + engine::Random().Range(-jitter, jitter));
    // Whole turns only, so that the final angle is still `rest`: 3.7 becomes three turns in three
    // seconds, and a negative speed keeps its direction.
    const float turns = std::trunc(m_RotationSpeed);

    m_IsCheatRolling = true;
    engine::tween::Spin(Object(), {0, 0, rest + 360 * turns}, std::abs(turns))
        .WhenUpdated([wheel = engine::Ref(this)] {
            // The tween turns the object without ForceRotation, so the event is raised here. The
            // wheel may be gone by then, hence the test.
            if (wheel) wheel->OnWheelRotating.Raise(wheel->m_RotationSpeed);
        })
        .WhenCompleted([wheel = engine::Ref(this)] {
            if (wheel) wheel->StopWheel();
        });
}

void FortuneWheel::StopWheel() {
    // Only a free spin can pay, and the running routine keeps repeated calls from paying it twice.
    if (m_FreeWheel && !m_SpinStopRoutine.IsRunning()) m_SpinStopRoutine = StartRoutine(CO_StopWheel());
}

engine::Routine FortuneWheel::CO_StopWheel() {
    co_await engine::Seconds(SETTLE_SECONDS);
    // A forced spin never lowers the speed itself; left as it was, the wheel would start turning
    // again.
    m_RotationSpeed = 0;
    m_FreeWheel = false;
    m_IsCheatRolling = false;
    GetSelectedSlot().baseWheelSlotAsset->ClaimReward();
    OnWheelStopped.Raise();
}

// The window is one slot wide and moves with the tick. For slots of 45 degrees it is 0 to 45 with
// the tick upright, 10 to 55 when its angle is above 180, and otherwise 350 round to 35.
bool FortuneWheel::IsSelected(const FortuneWheelSlot& slot) const {
    const float angle = AngleOf(slot);
    const float tick = AngleOf(*m_Tick);
    if (tick == 0) return angle < SlotWidth();
    if (tick > 180) return angle >= TICK_SHIFT && angle < SlotWidth() + TICK_SHIFT;
    return angle >= 360 - TICK_SHIFT || angle < SlotWidth() - TICK_SHIFT;
}

const WheelSlotData& FortuneWheel::GetSelectedSlot() const {
    if (m_Slots.empty()) throw std::logic_error("The wheel has no slots");
    const auto selected =
        std::ranges::find_if(m_Slots, [this](const WheelSlotData& data) { return IsSelected(*data.Slot); });
    if (selected != m_Slots.end()) return *selected;
    // If no slot falls in the window, as rounding at a border may cause, the one with the smallest
    // angle is taken, so a spin always has a result.
    return *std::ranges::min_element(m_Slots, {}, [](const WheelSlotData& data) { return AngleOf(*data.Slot); });
}

}  // namespace Tarnwell::FortuneWheel
