#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "run/flow/State.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace Tarnwell::Widgets {
class FlashEffect;
class FloatingTextSpawner;
}  // namespace Tarnwell::Widgets

namespace sablewing::QXJ {

struct RingNeckChange;

/// Fills with rings and starts a fever when it overflows. It must be created before the first run starts.
class FeverGauge final : public engine::Component {
public:
    static constexpr std::string_view LOCALIZATION_FEVER_MODE_ID = "UI/InGame/FeverMode";

    /// True when a fever starts, false when it has drained.
    static inline engine::Event<bool> OnFeverMode;

    static void Describe(engine::TypeInfo<FeverGauge>& type);

    /// Empties the gauge for a new run.
    void Initialization();
    /// The same, once this frame is drawn.
    engine::Routine C_Initialization();
    /// A fever that is running still runs its time.
    void StopGauge();
    void FeverMode();
    void NoFeverMode();

    engine::Ref<engine::Image> m_ValueImage;  ///< Its fill is the gauge's value.
    engine::Ref<Tarnwell::Widgets::FloatingTextSpawner> m_FloatingTextSpawner;
    engine::Ref<engine::SceneObject> m_Gauge;
    engine::Ref<Tarnwell::Widgets::FlashEffect> m_FlashEffect;
    engine::Ref<engine::CanvasGroup> m_FeverJaugeText;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_FeverJaugeBumpAnim;
    engine::Color m_FeverColor = engine::WHITE;
    engine::Color m_NoFeverColor = engine::WHITE;
    float m_IncrementalValue = 0;       ///< Gained for each ring.
    float m_DecreaseValue = 0;          ///< Lost for each removal, however many rings it takes.
    float m_FeverDecreaseDuration = 0;  ///< Seconds that a fever lasts.
    bool m_CanAutoDecrease = true;
    float m_NoFeverDecreaseDuration = 0;  ///< Seconds in which a full gauge runs dry by itself.

private:
    void HandleCreate() override;
    void Start() override;
    void Update() override { DecreaseValue(); }

    void StateManager_UpdateStateChange(State state);
    void OnRingNeckChanged(const RingNeckChange& change);
    void DecreaseValue();
    void ShowCalm();

    float m_NoFeverDecreaseSpeed = 0;  ///< Of the gauge, each second.
    bool m_IsFeverMode = false;
    bool m_FeverModeActivated = true;  ///< The level allows fevers.
};

}  // namespace sablewing::QXJ
