#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Steers the runner, which moves as far on the screen as the finger does.
class MoveLateral final : public engine::Component {
public:
    static constexpr std::string_view DOTWEEN_CLAMP_ID = "MoveLateral_Clamp";

    static void Describe(engine::TypeInfo<MoveLateral>& type);

    void Initialization();
    void StopMove() { m_CanMove = false; }
    /// Goes on from where the object stands now.
    void ActiveMove();

    /// `delta` is in pixels.
    void Move(engine::Vec2 delta);
    /// World units to a pixel at the runner's depth; 0 when the camera cannot tell.
    float ComputeRatio() const;

    float TargetPosX() const { return m_TargetPos; }
    /// Only clamps `xPos`.
    float SetLateralTargetPos(float xPos) const;
    /// Glides there in real time, whatever the time scale.
    void SetTargetLateralPos(float pos, float duration);

    void SetClampValue(engine::Vec2 newClamp, float duration);
    void ResetClamp(float duration) { SetClampValue(m_DefaultClampValue, duration); }
    void StopClampAnimation();

    float m_Multiplier = 1;
    engine::Vec2 m_DefaultClampValue{-2, 2};  ///< The least and the greatest x.
    engine::Vec2 m_StartClampValue{-2, 2};

private:
    void Update() override;
    void Place();

    float m_TargetPos = 0;  ///< The x that the player has steered to.
    engine::Vec2 m_TranslationClampedValue;
    bool m_CanMove = false;
};

}  // namespace sablewing::QXJ
