#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "run/flow/State.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace sablewing::QXJ {

/// The level's number, and how far along it the runner is.
class ProgressBar final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ProgressBar>& type);

private:
    void Start() override;
    void Update() override;
    void StateManager_UpdateStateChange(State state);
    engine::Routine Co_ShowLevelSoon();
    void ShowLevel();
    void Hide();

    static constexpr float FIRST_LABEL_DELAY = 0.2f;  ///< Seconds.

    engine::Ref<engine::Label> m_LevelIndicator;
    engine::Ref<engine::Image> m_GaugeImage;
    engine::Ref<engine::SceneObject> m_Bar;
    float m_Speed = 0;  ///< Most that the fill changes in a second.
    float m_TargetValue = 0;
};

/// Shows the multiplier of the last door passed.
class Multiplier final : public engine::Component {
public:
    static constexpr std::string_view MULTIPLIER_TEXT = "x";

    static void Describe(engine::TypeInfo<Multiplier>& type);

    void ShowMultiplierValue(float value);

private:
    void HandleEnable() override;

    engine::Ref<engine::Label> m_MultiplierText;
};

}  // namespace sablewing::QXJ
