#pragma once

#include "engine/scene/Component.h"
#include "run/flow/State.h"

namespace engine {
class Animator;
}
namespace Tarnwell::Bezier {
class BezierPath;
}

namespace Brackenmill::RunnerTemplate {

enum class ControlType {
    NONE,
    ROTATION_CONTROL,     ///< Runs straight on; drags turn it.
    TRANSLATION_CONTROL,  ///< Follows a path to its end; drags slide its pawn sideways.
};
ENGINE_ENUM(ControlType, NONE, ROTATION_CONTROL, TRANSLATION_CONTROL)

/// A generic runner. It sets off when play begins, and runs once.
class BaseRunner : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseRunner>& type);

    void StartRunner();
    void StopRunner();
    /// Wins the level, the first time.
    void FinishLineReached();

    RunnerTemplate::ControlType ControlType() const { return m_ControlType; }
    void SetControlType(RunnerTemplate::ControlType type) { m_ControlType = type; }
    float Speed() const { return m_ForwardSpeed; }
    void SetSpeed(float speed) { m_ForwardSpeed = speed; }
    float MaxForwardSpeed() const { return m_MaxForwardSpeed; }
    void SetMaxForwardSpeed(float speed) { m_MaxForwardSpeed = speed; }
    float TurnSpeed() const { return m_TurnSpeed; }
    void SetTurnSpeed(float speed) { m_TurnSpeed = speed; }
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float speed) { m_RotationSpeed = speed; }
    engine::Ref<Tarnwell::Bezier::BezierPath> Path() const { return m_Path; }
    /// The path is sampled once, before the first frame.
    void SetPath(engine::Ref<Tarnwell::Bezier::BezierPath> path) { m_Path = path; }
    engine::Vec2 TranslationClampedValue() const { return m_TranslationClampedValue; }
    void SetTranslationClampedValue(engine::Vec2 limits) { m_TranslationClampedValue = limits; }
    engine::Ref<engine::SceneObject> RunnerPawn() const { return m_RunnerPawn; }
    void SetRunnerPawn(engine::Ref<engine::SceneObject> pawn) { m_RunnerPawn = pawn; }

protected:
    virtual void Win() = 0;

private:
    void Start() override;
    void Update() override;
    void StartChecker(GameTemplate::State state);
    void CheckInput(engine::Vec2 position, engine::Vec2 delta);
    void FollowPath();

    RunnerTemplate::ControlType m_ControlType = RunnerTemplate::ControlType::NONE;
    float m_ForwardSpeed = 0;                          ///< Units a second.
    float m_MaxForwardSpeed = 10;                      ///< The speed at which the animator's "Speed" is 1.
    float m_TurnSpeed = 10;                            ///< How quickly it faces the next point of the path.
    float m_RotationSpeed = 1300;                      ///< Degrees a second for 100 pixels of drag.
    engine::Ref<Tarnwell::Bezier::BezierPath> m_Path;  ///< Read in the curve's own coordinates.
    engine::Vec2 m_TranslationClampedValue;            ///< The lowest and highest local x of the pawn, and of one step.
    float drawPointSpace = 0.5f;                       ///< Between the sampled points of the path.
    engine::Ref<engine::SceneObject> m_RunnerPawn;
    engine::Ref<engine::Animator> m_Animator;

    std::vector<engine::Vec3> pointList;
    std::size_t m_PathIndex = 0;
    bool play = false;
    bool m_HasFinished = false;
};

/// Wins in the template's own small game. In content: `RunnerTemplate.RunnerBehaviour`.
class RunnerBehaviour final : public BaseRunner {
public:
    static void Describe(engine::TypeInfo<RunnerBehaviour>& type);

    float m_TranslationSpeed = 1;  ///< Nothing reads it.

private:
    void Win() override;
};

}  // namespace Brackenmill::RunnerTemplate

namespace sablewing::QXJ {

using Brackenmill::RunnerTemplate::ControlType;

/// The same runner, winning in the real game.
class RunnerBehaviour final : public Brackenmill::RunnerTemplate::BaseRunner {
private:
    void Win() override;
};

}  // namespace sablewing::QXJ
