/*
 * Shows the level's number and a gauge of the runner's way to the end point, and formats the
 * multiplier's label. Entering INGAME refreshes the number, empties the gauge and shows the bar;
 * MENU, LOSE and the finish line hide it. Each update moves the fill towards the runner's place at
 * a limited speed.
 */
#include "meta/progression/ProgressBar.h"

#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/character/CharacterModel.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/flow/Data.h"
#include "run/flow/StateManager.h"
#include "run/level/LevelInfo.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

void ProgressBar::Describe(engine::TypeInfo<ProgressBar>& type) {
    type.Field("m_LevelIndicator", &ProgressBar::m_LevelIndicator);
    type.Field("m_GaugeImage", &ProgressBar::m_GaugeImage);
    type.Field("m_Bar", &ProgressBar::m_Bar);
    type.Field("m_Speed", &ProgressBar::m_Speed);
}

void ProgressBar::Start() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &ProgressBar::StateManager_UpdateStateChange);
    FinishLineBehaviour::OnFinishLineReached.Subscribe(this, &ProgressBar::Hide);
    StartRoutine(Co_ShowLevelSoon());
}

/// By then the record of the run to come is in place.
engine::Routine ProgressBar::Co_ShowLevelSoon() {
    co_await engine::Seconds(FIRST_LABEL_DELAY);
    ShowLevel();
}

void ProgressBar::StateManager_UpdateStateChange(State state) {
    if (state == State::MENU || state == State::LOSE) Hide();
    if (state != State::INGAME) return;
    ShowLevel();
    // Update moves on from the present fill, so without this a new run would begin with the last
    // run's gauge sliding back.
    m_GaugeImage->SetFillAmount(0);
    m_Bar->SetActive(true);
}

void ProgressBar::ShowLevel() {
    // The record counts levels from 0, so level 0 reads as 1.
    m_LevelIndicator->SetText(std::to_string(Data::Current().level + 1));
}

void ProgressBar::Hide() {
    m_Bar->SetActive(false);
}

void ProgressBar::Update() {
    const auto level = LevelInfo::Instance();
    const auto runner = CharacterModel::Instance();
    if (!level || !runner) return;
    // Progress is measured along z alone: from 10 to 110, a runner at 35 gives 0.25.
    m_TargetValue = engine::InverseLerp(level->StartPoint()->Position().z, level->EndPoint()->Position().z,
                                        runner->Object().Position().z);
    // At a speed of 0.5, a frame of 0.1 seconds moves the fill by at most 0.05, and it stops at
    // the target.
    m_GaugeImage->SetFillAmount(
        engine::MoveTowards(m_GaugeImage->FillAmount(), m_TargetValue, engine::Time::Delta() * m_Speed));
}

void Multiplier::Describe(engine::TypeInfo<Multiplier>& type) {
    type.Field("m_MultiplierText", &Multiplier::m_MultiplierText);
}

void Multiplier::HandleEnable() {
    ShowMultiplierValue(LevelManager::Instance()->FinalMultiplier());
}

void Multiplier::ShowMultiplierValue(float value) {
    // One decimal is kept, so 2 shows as x2.0.
    m_MultiplierText->SetText(std::string(MULTIPLIER_TEXT) + engine::FormatFixed(value, 1));
}

}  // namespace sablewing::QXJ
