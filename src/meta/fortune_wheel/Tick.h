#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::FortuneWheel {

class FortuneWheel;

/// The pointer above the wheel. Each passing knob pushes it aside, and it falls back.
class Tick final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Tick>& type);

private:
    void HandleCreate() override;
    void Update() override;
    void ManageKnobCollision(float step);
    /// Degrees; negative until a knob that turns counter-clockwise has passed.
    float DistanceToKnob() const;
    void SetAngle(float angle);

    engine::Ref<FortuneWheel> m_Wheel;
    float m_KnobSize = 10;       ///< Degrees to either side within which a knob touches.
    float m_GravityForce = 350;  ///< Degrees a second.
    int m_HitSoundEvent = 0;     ///< A value of the game's audio enum.

    float m_Angle = 0;
    bool m_CollidesWithKnob = false;
};

}  // namespace Tarnwell::FortuneWheel
