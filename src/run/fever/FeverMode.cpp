/*
 * Switches the fever on and off and spreads that state to whatever shows it. A gauge event, or a
 * key in development builds, leads to StartFeverMode or StopFeverMode, which share one flag and
 * act only on a change of state. Starting sets two looping tweens to paint the fever material and
 * swaps the surroundings' colours; stopping kills the tweens and swaps back. Both end by raising
 * OnStart, through which the material swapper dresses its renderers without knowing the component
 * that raised it.
 */
#include "run/fever/FeverMode.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/audio/AudioManager.h"
#include "run/camera/EnvironmentalChanger.h"
#include "run/fever/FeverGauge.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/Library.h"
#include "run/flow/VibrationManager.h"
#include "run/level/LevelInfo.h"

namespace sablewing::QXJ {

namespace {

bool LevelHasFever() {
    return LevelInfo::Instance()->FeverModeActivated();
}

}  // namespace

void FeverMode::Describe(engine::TypeInfo<FeverMode>& type) {
    type.Field("m_ColorGradientFeedback", &FeverMode::m_ColorGradientFeedback);
    type.Field("m_EmissiveGradientFeedback", &FeverMode::m_EmissiveGradientFeedback);
    type.Field("m_DurationLoop", &FeverMode::m_DurationLoop);
    type.Field("m_FeverMaterial", &FeverMode::m_FeverMaterial);
}

void FeverMode::HandleCreate() {
    FeverGauge::OnFeverMode.Subscribe(this, &FeverMode::FeverGauge_OnFeverMode);
}

void FeverMode::Update() {
    if (!engine::App().IsDevelopmentBuild() || !engine::Input::KeyDown(engine::Key::M)) return;
    m_InFeverMode ? StopFeverMode() : StartFeverMode();
}

void FeverMode::FeverGauge_OnFeverMode(bool start) {
    // Start and stop check this again, since the development key calls them directly; here it also
    // keeps the vibration out of levels without fevers.
    if (!LevelHasFever()) return;
    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    start ? StartFeverMode() : StopFeverMode();
}

void FeverMode::StartFeverMode() {
    // A second start would overwrite the two tween handles, and StopFeverMode could no longer kill
    // the first pair.
    if (m_InFeverMode || !LevelHasFever()) return;
    // Set before OnStart is raised, so a listener that asks InFeverMode gets the new state.
    m_InFeverMode = true;

    // The pulse belongs to this component, not to the shared material, so it cannot outlive the runner.
    const auto pulse = [this](engine::PropertyId property, const engine::Gradient& gradient) {
        // The gradient is captured by reference and read for as long as the tween runs, so pulse
        // may only be given gradients that live as long as this component, such as its fields, and
        // not a local.
        const auto paint = [this, property, &gradient](float time) {
            m_FeverMaterial->SetColor(property, gradient.Evaluate(time));
        };
        // Linear easing makes the tween's value the share of the pass that is over: with
        // m_DurationLoop at 2, the gradient is read at 0.25 after half a second.
        return engine::tween::Between(*this, 0.0f, 1.0f, m_DurationLoop, paint).Eased(engine::Ease::Linear).Looped(-1);
    };
    m_FeverColorSequence = pulse(engine::MAIN_COLOR, m_ColorGradientFeedback);
    m_FeverEmissiveSequence = pulse(engine::PropertyId("_Emission"), m_EmissiveGradientFeedback);

    EnvironmentalChanger::Instance()->ChangeColorSwap(ColorSwap::Fever);
    Tarnwell::Audio::AudioManager::Play(AudioEvents::FeverMode_Activation);
    OnStart.Raise(true);
}

void FeverMode::StopFeverMode() {
    if (!m_InFeverMode || !LevelHasFever()) return;
    m_InFeverMode = false;
    m_FeverColorSequence.Kill();
    m_FeverEmissiveSequence.Kill();
    EnvironmentalChanger::Instance()->ChangeColorSwap(ColorSwap::Default);
    OnStart.Raise(false);
}

void FeverModeMaterialSwaper::Describe(engine::TypeInfo<FeverModeMaterialSwaper>& type) {
    type.Field("m_Renderers", &FeverModeMaterialSwaper::m_Renderers);
}

void FeverModeMaterialSwaper::HandleCreate() {
    FeverMode::OnStart.Subscribe(this, [this](bool start) { start ? SwapMaterials() : ResetMaterials(); });
}

void FeverModeMaterialSwaper::SwapMaterials() {
    // This material comes from Library, while the pulse paints FeverMode::m_FeverMaterial: the
    // pulse shows on these renderers only if both refer to the same material.
    Wear(Library::Instance()->m_FeverMaterial);
}

void FeverModeMaterialSwaper::ResetMaterials() {
    Wear(Library::Instance()->GetMaterialByCharacterColor());
}

void FeverModeMaterialSwaper::Wear(const std::shared_ptr<engine::Material>& material) {
    for (const auto& renderer : m_Renderers) renderer->SetSharedMaterial(material);
}

}  // namespace sablewing::QXJ
