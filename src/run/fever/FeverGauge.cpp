#include "run/fever/FeverGauge.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizationEngine.h"
#include "presentation/tweening/DOTweener.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/FloatingTextSpawner.h"
#include "run/character/CharacterNeckController.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/flow/StateManager.h"
#include "run/level/LevelInfo.h"

namespace sablewing::QXJ {

namespace {
constexpr float CALM_CAPTION_ALPHA = 0.5f;
}

void FeverGauge::Describe(engine::TypeInfo<FeverGauge>& type) {
    type.Field("m_ValueImage", &FeverGauge::m_ValueImage);
    type.Field("m_FloatingTextSpawner", &FeverGauge::m_FloatingTextSpawner);
    type.Field("m_Gauge", &FeverGauge::m_Gauge);
    type.Field("m_FlashEffect", &FeverGauge::m_FlashEffect);
    type.Field("m_FeverJaugeText", &FeverGauge::m_FeverJaugeText);
    type.Field("m_FeverJaugeBumpAnim", &FeverGauge::m_FeverJaugeBumpAnim);
    type.Field("m_FeverColor", &FeverGauge::m_FeverColor);
    type.Field("m_NoFeverColor", &FeverGauge::m_NoFeverColor);
    type.Field("m_IncrementalValue", &FeverGauge::m_IncrementalValue);
    type.Field("m_DecreaseValue", &FeverGauge::m_DecreaseValue);
    type.Field("m_FeverDecreaseDuration", &FeverGauge::m_FeverDecreaseDuration);
    type.Field("m_CanAutoDecrease", &FeverGauge::m_CanAutoDecrease);
    type.Field("m_NoFeverDecreaseDuration", &FeverGauge::m_NoFeverDecreaseDuration);
}

void FeverGauge::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &FeverGauge::StateManager_UpdateStateChange);
    FinishLineBehaviour::OnFinishLineReached.Subscribe(this, &FeverGauge::StopGauge);
}

void FeverGauge::Start() {
    m_NoFeverDecreaseSpeed = m_NoFeverDecreaseDuration > 0 ? 1 / m_NoFeverDecreaseDuration : 0;
}

void FeverGauge::StateManager_UpdateStateChange(State state) {
    if (state == State::INGAME) Initialization();
    if (state == State::LOSE) StopGauge();
}

void FeverGauge::Initialization() {
    // The last run may have been lost in a fever that is still draining.
    engine::tween::Kill(*this);
    ShowCalm();

    m_FeverModeActivated = LevelInfo::Instance()->FeverModeActivated();
    m_Gauge->SetActive(m_FeverModeActivated);
    CharacterNeckController::Instance()->OnRingNeckChanged.Subscribe(this, &FeverGauge::OnRingNeckChanged);
}

engine::Routine FeverGauge::C_Initialization() {
    co_await engine::EndOfFrame();
    Initialization();
}

void FeverGauge::StopGauge() {
    if (const auto neck = CharacterNeckController::Instance()) neck->OnRingNeckChanged.UnsubscribeAll(this);
    m_Gauge->SetActive(false);
}

void FeverGauge::DecreaseValue() {
    if (!m_CanAutoDecrease || !m_FeverModeActivated || m_IsFeverMode) return;
    m_ValueImage->SetFillAmount(m_ValueImage->FillAmount() - engine::Time::Delta() * m_NoFeverDecreaseSpeed);
}

void FeverGauge::OnRingNeckChanged(const RingNeckChange& change) {
    if (!m_FeverModeActivated || m_IsFeverMode) return;
    const float value = m_ValueImage->FillAmount();
    if (!change.ringAdded) {
        m_ValueImage->SetFillAmount(value - m_DecreaseValue);
    } else if (value + m_IncrementalValue > 1) {
        FeverMode();
    } else {
        m_ValueImage->SetFillAmount(value + m_IncrementalValue * static_cast<float>(change.ringCountAdded));
    }
}

void FeverGauge::FeverMode() {
    m_IsFeverMode = true;
    m_ValueImage->SetFillAmount(1);
    m_ValueImage->SetColor(m_FeverColor);
    engine::tween::Between(*this, 1.0f, 0.0f, m_FeverDecreaseDuration,
                           [this](float value) { m_ValueImage->SetFillAmount(value); })
        .Eased(engine::Ease::Linear)
        .WhenCompleted([this] { NoFeverMode(); });

    m_FloatingTextSpawner->Spawn(Tarnwell::Localization::LocalizationEngine::GetText(LOCALIZATION_FEVER_MODE_ID));
    m_FeverJaugeText->SetAlpha(1);
    m_FeverJaugeBumpAnim->Play();
    m_FlashEffect->SimpleFlash();
    OnFeverMode.Raise(true);
}

void FeverGauge::NoFeverMode() {
    ShowCalm();
    OnFeverMode.Raise(false);
}

void FeverGauge::ShowCalm() {
    m_IsFeverMode = false;
    m_ValueImage->SetFillAmount(0);
    m_ValueImage->SetColor(m_NoFeverColor);
    m_FeverJaugeText->SetAlpha(CALM_CAPTION_ALPHA);
    m_FeverJaugeBumpAnim->Stop();
}

}  // namespace sablewing::QXJ
