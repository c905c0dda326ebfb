#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace Tarnwell::DOTweeners {

/// One kind of tween, made anew for each play.
class IDOTweener {
public:
    virtual ~IDOTweener() = default;

    /// Starts the tween, and captures the state that `Reset` puts back.
    virtual engine::Tween Build(engine::SceneObject& object) = 0;
    virtual void Reset(engine::SceneObject& object) = 0;
};

enum class PredefinedPath { Custom, Infinite8Loop };
ENGINE_ENUM(PredefinedPath, Custom, Infinite8Loop)

/// An authored tween of its own object. By default it starts on creation: one that code plays needs `Manual`.
///
///     DOTweener: {m_AnimationType: Rotate, m_Axis: [0, 1, 0], m_Amplitude: 360, m_Duration: 2, m_LoopCount: -1}
///     DOTweener#pop: {m_AnimationType: Scale, m_AutoStart: Manual, m_Curve: back_out,
///                     m_SpecifyStartEndValues: true, m_StartVector: 0, m_Axis: 1}
class DOTweener final : public engine::Component {
public:
    enum class Type { Translate, Rotate, Scale, Color, Fill, Gradient, Path };
    enum class Space { Local, Global };
    enum class StartBehaviour { OnCreation, WhenEnabled, OnShow, Manual };
    enum class StopBehaviour { WhenDestroyed, WhenDisabled, OnHide };

    static void Describe(engine::TypeInfo<DOTweener>& type);

    void Play();
    /// From the end state back to the start state.
    void PlayReverse();
    /// A play that is waiting for its start delay still begins.
    void Stop();
    void Pause();
    void Resume();
    /// Ends as soon as the tween is not playing, which includes its start delay.
    engine::Routine WaitForCompletion();

    /// Messages of the canvas above.
    void OnShow();
    void OnHide();
    /// For editing tools: shows a changed setting at once.
    void HandleEdit();

    bool IsPlaying() const { return m_Sequence.IsPlaying(); }
    bool Paused() const { return m_Paused; }
    const std::string& TweenName() const { return m_TweenName; }

    // Settings take effect at the next play.

    int LoopCount() const { return m_LoopCount; }
    void SetLoopCount(int count) { m_LoopCount = count; }
    float DelayOnStart() const { return m_DelayOnStart; }
    void SetDelayOnStart(float seconds) { m_DelayOnStart = seconds; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float DelayBetweenLoops() const { return m_DelayBetweenLoops; }
    void SetDelayBetweenLoops(float seconds) { m_DelayBetweenLoops = seconds; }
    engine::Vec3 Axis() const { return m_Axis; }
    void SetAxis(const engine::Vec3& axis) { m_Axis = axis; }
    float Amplitude() const { return m_Amplitude; }
    void SetAmplitude(float amplitude) { m_Amplitude = amplitude; }

    float StartFill() const { return m_StartFloat; }
    void SetStartFill(float fill) { m_StartFloat = fill; }
    float EndFill() const { return m_Amplitude; }
    void SetEndFill(float fill) { m_Amplitude = fill; }
    engine::Vec3 StartPosition() const { return m_StartVector; }
    void SetStartPosition(const engine::Vec3& position) { m_StartVector = position; }
    engine::Vec3 EndPosition() const { return m_Axis; }
    void SetEndPosition(const engine::Vec3& position) { m_Axis = position; }
    engine::Vec3 StartRotation() const { return m_StartVector; }
    void SetStartRotation(const engine::Vec3& degrees) { m_StartVector = degrees; }
    engine::Vec3 EndRotation() const { return m_Axis; }
    void SetEndRotation(const engine::Vec3& degrees) { m_Axis = degrees; }
    engine::Vec3 StartScale() const { return m_StartVector; }
    void SetStartScale(const engine::Vec3& scale) { m_StartVector = scale; }
    engine::Vec3 EndScale() const { return m_Axis; }
    void SetEndScale(const engine::Vec3& scale) { m_Axis = scale; }

    engine::Color StartColor() const { return m_StartColor; }
    void SetStartColor(const engine::Color& color) { m_StartColor = color; }
    engine::Color TargetColor() const { return m_TargetColor; }
    void SetTargetColor(const engine::Color& color) { m_TargetColor = color; }
    const engine::Gradient& TargetGradient() const { return m_TargetGradient; }
    void SetTargetGradient(engine::Gradient gradient) { m_TargetGradient = std::move(gradient); }

private:
    void HandleCreate() override;
    void HandleEnable() override;
    void HandleDisable() override;
    void HandleDestroy() override { Stop(); }
    void HandleQuit() override { m_IsQuitting = true; }

    void BuildSequence();
    engine::Routine Co_BuildSequence();
    std::unique_ptr<IDOTweener> InstantiateComponent() const;
    void ResetValues();

    std::string m_TweenName;
    StartBehaviour m_AutoStart = StartBehaviour::OnCreation;
    StopBehaviour m_AutoStop = StopBehaviour::WhenDestroyed;
    float m_DelayOnStart = 0;             ///< Seconds before each play.
    bool m_ResetValueOnStart = true;      ///< Each play begins where the last began.
    bool m_ResetValueBeforeDelay = true;  ///< Given start values show during the delay.
    bool m_ResetValueOnKill = false;      ///< Also when the tween has run to its end.

    Type m_AnimationType = Type::Translate;
    engine::Curve m_Curve = engine::Curve::Linear();
    int m_LoopCount = 0;  ///< Negative is endless.
    engine::LoopType m_LoopType = engine::LoopType::Restart;
    float m_Duration = 0.5f;        ///< Seconds.
    float m_DelayBetweenLoops = 0;  ///< Seconds.
    float m_Amplitude = 1;          ///< Factor of the axis or the path; the end of a fill.
    bool m_SpecifyStartEndValues = false;
    bool m_IndependentTimeScale = false;
    float m_StartFloat = 0;  ///< The start of a fill.
    Space m_SpaceType = Space::Local;
    engine::Vec3 m_Axis = engine::ONE;  ///< The change, or with start and end values the end.
    engine::Vec3 m_StartVector;

    PredefinedPath m_PredefinedPath = PredefinedPath::Custom;
    std::vector<engine::Vec3> m_Path;  ///< From the start position, to which the path returns.
    bool m_ReversePath = false;
    engine::PathType m_PathType = engine::PathType::Linear;

    engine::Color m_StartColor = engine::WHITE;
    engine::Color m_TargetColor = engine::WHITE;
    engine::Gradient m_TargetGradient{engine::WHITE, engine::BLACK};
    int m_ColorMaterialID = 0;    ///< The slot of a renderer.
    std::string m_ColorProperty;  ///< Of the material in that slot: "_Color".

    bool m_Ready = false;
    bool m_Paused = false;
    bool m_PlayedAtLeastOnce = false;
    bool m_Reverse = false;
    bool m_IsQuitting = false;
    std::unique_ptr<IDOTweener> m_ActiveComponent;
    engine::Sequence m_Sequence;
};

ENGINE_ENUM(DOTweener::Type, Translate, Rotate, Scale, Color, Fill, Gradient, Path)
ENGINE_ENUM(DOTweener::Space, Local, Global)
ENGINE_ENUM(DOTweener::StartBehaviour, OnCreation, WhenEnabled, OnShow, Manual)
ENGINE_ENUM(DOTweener::StopBehaviour, WhenDestroyed, WhenDisabled, OnHide)

namespace DOTweenerExtensions {

/// The first tweener of that name.
engine::Ref<DOTweener> GetDOTweener(const engine::SceneObject& object, std::string_view name);
engine::Ref<DOTweener> GetDOTweenerInChildren(const engine::SceneObject& object, std::string_view name);

/// Ends when none of them is playing. Endless ones are not waited for.
engine::Routine WaitForCompletion(std::vector<engine::Ref<DOTweener>> tweeners);

}  // namespace DOTweenerExtensions
}  // namespace Tarnwell::DOTweeners
