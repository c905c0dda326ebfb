/*
 * Carries a runner from the start of play to its finish. It either runs straight ahead while drags
 * turn it, or goes from point to point of a path sampled in `Start` while drags slide its pawn
 * sideways. The INGAME state sets `play`, which gates the movement in `Update`, and drags are
 * subscribed to for as long as it is set. The path's end leads to `FinishLineReached`, which calls
 * the subclass's `Win` once and then stops the runner.
 */
#include "run/snippets/RunnerBehaviour.h"

#include "core/bezier/BezierPath.h"
#include "engine/animation/Animator.h"
#include "run/flow/GameManager.h"
#include "run/snippets/SnippetGame.h"

namespace Brackenmill::RunnerTemplate {

using engine::Vec3;
using GameTemplate::StateManager;
using Tarnwell::Controls::SimpleGameControls;

void BaseRunner::Describe(engine::TypeInfo<BaseRunner>& type) {
    type.Field("m_ControlType", &BaseRunner::m_ControlType);
    type.Field("m_ForwardSpeed", &BaseRunner::m_ForwardSpeed);
    type.Field("m_MaxForwardSpeed", &BaseRunner::m_MaxForwardSpeed);
    type.Field("m_TurnSpeed", &BaseRunner::m_TurnSpeed);
    type.Field("m_RotationSpeed", &BaseRunner::m_RotationSpeed);
    type.Field("m_Path", &BaseRunner::m_Path);
    type.Field("m_TranslationClampedValue", &BaseRunner::m_TranslationClampedValue);
    type.Field("drawPointSpace", &BaseRunner::drawPointSpace);
    type.Field("m_RunnerPawn", &BaseRunner::m_RunnerPawn);
    type.Field("m_Animator", &BaseRunner::m_Animator);
    type.Operation("StopRunner", &BaseRunner::StopRunner);
}

void BaseRunner::Start() {
    constexpr float RESOLUTION = 10;
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &BaseRunner::StartChecker);
    // With no path the list stays empty, and a TRANSLATION_CONTROL runner then finishes in its
    // first update of play, since index 0 is already at the end.
    if (m_Path) pointList = m_Path->Curve().CalculateEvenlySpacedPoints(drawPointSpace, RESOLUTION);
}

void BaseRunner::StartChecker(GameTemplate::State state) {
    if (state == GameTemplate::State::INGAME) StartRunner();
}

void BaseRunner::StartRunner() {
    // A repeated call while running ends here, so `CheckInput` isn't subscribed twice. Leaving the
    // state event below means that a later INGAME doesn't set this runner off again.
    if (std::exchange(play, true)) return;
    SimpleGameControls::OnMove.Subscribe(this, &BaseRunner::CheckInput);
    StateManager::Instance()->UpdateStateChange.Unsubscribe(this, &BaseRunner::StartChecker);
}

void BaseRunner::StopRunner() {
    play = false;
    SimpleGameControls::OnMove.Unsubscribe(this, &BaseRunner::CheckInput);
}

void BaseRunner::FinishLineReached() {
    // The flag is set before `Win`, so a call made from within it, or by a finish line touched
    // after the path's end, does nothing.
    if (std::exchange(m_HasFinished, true)) return;
    Win();
    StopRunner();
}

void BaseRunner::Update() {
    // Comes before the `play` test so that a stopped runner still reports 0. A speed of 5 with a
    // maximum of 10 gives 0.5.
    m_Animator->SetFloat("Speed", play ? m_ForwardSpeed / m_MaxForwardSpeed : 0);
    if (!play) return;
    if (m_ControlType == ControlType::ROTATION_CONTROL) {
        Object().Translate(engine::FORWARD * (m_ForwardSpeed * engine::Time::Delta()));
    } else if (m_ControlType == ControlType::TRANSLATION_CONTROL) {
        FollowPath();
    }
}

void BaseRunner::FollowPath() {
    engine::SceneObject& runner = Object();
    if (m_PathIndex < pointList.size()) {
        const Vec3 point = pointList[m_PathIndex];
        const float delta = engine::Time::Delta();
        // On the point itself there is no way to face.
        if (!engine::Approximately(runner.Position(), point)) {
            const engine::Quat facing = engine::LookRotation(point - runner.Position(), runner.Up());
            runner.SetRotation(engine::Slerp(runner.Rotation(), facing, delta * m_TurnSpeed));
        }
        // A frame reaches one point at most. With points 0.5 apart and 60 frames a second, speeds
        // above 30 units a second bring no gain.
        const Vec3 position = engine::MoveTowards(runner.Position(), point, delta * m_ForwardSpeed);
        runner.SetPosition(position);
        if (engine::Approximately(position, point)) ++m_PathIndex;
    }
    if (m_PathIndex >= pointList.size()) FinishLineReached();
}

void BaseRunner::CheckInput(engine::Vec2 /*position*/, engine::Vec2 delta) {
    const float drag = delta.x / 100;
    if (m_ControlType == ControlType::ROTATION_CONTROL) {
        // A drag of 50 counts as 0.5; at a rotation speed of 1300 and a frame of 0.02 seconds it
        // turns the runner by 13 degrees.
        Object().Rotate(engine::UP * (drag * m_RotationSpeed * engine::Time::Delta()), engine::Space::World);
    } else if (m_ControlType == ControlType::TRANSLATION_CONTROL) {
        const auto clamp = [this](float x) {
            return engine::Clamp(x, m_TranslationClampedValue.x, m_TranslationClampedValue.y);
        };
        // The step is clamped first, then the place it leads to. With limits of -2 and 2, a drag
        // of 300 is a step of 3 cut to 2, and a pawn that ends at 3 is set back to 2.
        m_RunnerPawn->Translate({clamp(drag), 0, 0});
        const Vec3 moved = m_RunnerPawn->LocalPosition();
        m_RunnerPawn->SetLocalPosition({clamp(moved.x), moved.y, moved.z});
    }
}

void RunnerBehaviour::Describe(engine::TypeInfo<RunnerBehaviour>& type) {
    type.Base<BaseRunner>();
    type.Field("m_TranslationSpeed", &RunnerBehaviour::m_TranslationSpeed);
}

void RunnerBehaviour::Win() {
    GameTemplate::Snippets::GameManager::Instance()->Win();
}

}  // namespace Brackenmill::RunnerTemplate

void sablewing::QXJ::RunnerBehaviour::Win() {
    // The name is looked up from `sablewing::QXJ`, so this isn't the snippets' manager used above.
    GameManager::Instance()->Win();
}
