#pragma once

#include "core/controls/Controllable.h"
#include "meta/fortune_wheel/FortuneWheelSlot.h"

/// A prize wheel for hosts on the newer template layer. Angles are degrees, counter-clockwise on the screen.
namespace Tarnwell::FortuneWheel {

class Tick;

/// Passes the input hub's drags to the wheels, in pixels.
class FortuneWheelControls final : public Controls::Controllable {
public:
    static inline engine::Event<engine::Vec2, engine::Vec2> OnMove;  ///< Position and delta.
    static inline engine::Event<engine::Vec2> OnRelease;

private:
    void OnInputMoved(int, engine::Vec2 position, engine::Vec2 delta, float) override { OnMove.Raise(position, delta); }
    void OnInputReleased(int, engine::Vec2 position, float) override { OnRelease.Raise(position); }
};

struct WheelSlotData {
    static void Describe(engine::TypeInfo<WheelSlotData>& type);

    std::shared_ptr<BaseWheelSlotAsset> baseWheelSlotAsset;
    engine::Color Color;
    engine::Ref<FortuneWheelSlot> Slot;  ///< Set when the wheel is built.
};

/// A disc of equal slots that a finger turns and flings. A second after a fling has come to rest, it pays the slot
/// under the tick. It builds its own children.
class FortuneWheel final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheel>& type);

    const std::vector<WheelSlotData>& Slots() const { return m_Slots; }
    void SetSlots(std::vector<WheelSlotData> slots);
    void Initialize();

    /// Only an activated wheel can be dragged.
    void ActivateWheel();
    void DisableWheel();

    /// Makes every free spin end on that slot, until `DisableCheat`.
    void Cheat(int indexToForce) { m_CheatIndex = indexToForce; }
    void DisableCheat() { m_CheatIndex = -1; }

    void ForceRotation(float step);

    float GetSlotRotationAngle(int index) const { return SlotWidth() * static_cast<float>(index); }
    float GetFillAmount() const { return 1 / static_cast<float>(m_Slots.size()); }
    float SlotWidth() const { return 360 / static_cast<float>(m_Slots.size()); }

    /// A tick that a knob holds aside counts for the side it leans to.
    bool IsSelected(const FortuneWheelSlot& slot) const;
    /// When the leaning tick selects none, the slot that it would point to at rest.
    const WheelSlotData& GetSelectedSlot() const;

    engine::Event<> OnWheelMovedByPlayer;
    engine::Event<> OnWheelReleasedByPlayer;
    engine::Event<> OnWheelActivated;
    engine::Event<> OnWheelDisabled;
    engine::Event<> OnWheelFreeWheeling;
    engine::Event<> OnWheelStopped;        ///< After the reward.
    engine::Event<float> OnWheelRotating;  ///< With the step just turned.

private:
    void HandleCreate() override;
    void Update() override;

    void GenerateWheel();
    void PlaceKnobs();

    void OnMove(engine::Vec2 position, engine::Vec2 delta);
    void OnRelease();
    void RotateWheel();
    void ActivateCheat();
    void StopWheel();
    engine::Routine CO_AllowSlowDown();
    engine::Routine CO_StopWheel();

    engine::Ref<FortuneWheelSlot> m_WheelSlotToInstantiate;
    engine::Ref<Tick> m_Tick;
    engine::Ref<engine::Image> m_Knob;  ///< Authored at the top of the rim.
    std::vector<WheelSlotData> m_Slots;
    float m_SlowdownForce = 2;          ///< Speed lost in a second.
    float m_ForceThreshold = 4;         ///< A release must be faster than this to be a spin.
    float m_MaximumRotationForce = 20;  ///< Degrees that one step of a drag can turn.
    float m_TimeBeforeSlowDown = 1.5f;  ///< Seconds.

    bool m_IsActivated = false;
    float m_RotationSpeed = 0;  ///< The last step of the drag; once released, half turns a second.
    bool m_FreeWheel = false;
    bool m_CanWheelSlowDown = true;
    bool m_IsMovedByPlayer = false;
    int m_CheatIndex = -1;
    bool m_IsCheatRolling = false;
    engine::RoutineHandle m_SpinStopRoutine;
};

}  // namespace Tarnwell::FortuneWheel
