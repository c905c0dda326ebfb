#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

class RingSkinAsset;

/// One ring of a neck. Its own object stays active while it is hidden, because a wave must still reach it.
class RingNeck final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RingNeck>& type);

    /// Takes its place in a neck, and the runner's colour.
    void Initialize(int id);
    int ID() const { return m_ID; }
    bool IsShown() const { return m_IsShown; }

    GameplayColors CurrentColor() const { return m_CurrentColor; }
    void SetCurrentColor(GameplayColors color);
    /// In fever mode the colour is only noted.
    void ChangeColor(GameplayColors color, bool inFeverMode);
    void SetMaterial();
    /// Puts on the equipped skin.
    void SetRingSkin();
    void SetRingSkin(const RingSkinAsset& ringSkin);

    void Show(bool show, bool instant);
    /// Starts a flash, by default that of appearing. Without `start` it stops the renderers' motion, but a flash runs
    /// on.
    void ChangeMaterialColor(bool start, std::optional<engine::Color> color = {}, std::optional<float> duration = {});
    void ShowHideFX(bool show);
    /// When the wave has climbed to `index`, the ring flashes, or appears if it was hidden.
    void TriggerMexicanWave(int index, bool instant);

    engine::Color m_YoyoColor = engine::WHITE;  ///< The flash of a ring that appears.
    float m_YoyoColorDuration = 0.6f;           ///< Seconds.
    engine::Curve m_YoyoColorCurve = engine::Curve::Linear();
    bool m_Optimized = false;  ///< No animations and no effects.
    engine::Ref<engine::SceneObject> m_ObjectToActive;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_BumpAnimation;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    engine::Ref<engine::MeshRenderer> m_RingMeshFilter;
    engine::Ref<engine::SceneObject> m_Ring;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_AppearAnimation;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_DisappearAnimation;
    engine::Ref<engine::ParticleSystem> m_ShowFX;
    engine::Ref<engine::ParticleSystem> m_HideFX;
    engine::Ref<engine::ParticleSystem> m_HideFXRenderer;  ///< Its particles are pieces of the broken ring.
    engine::Ref<engine::ParticleSystem> m_HitFX;           ///< A child of the hide effect, which plays it.
    float m_ChangeMaterialColorDuration = 1;               ///< Seconds of the wave's flash.
    engine::Color m_MexicanWaveYoyoColor = engine::WHITE;

private:
    void HandleDisable() override;

    void Appear(bool instant);
    void Disappear(bool instant);
    engine::Routine Co_ShowMexicanWave();
    engine::Routine Co_MexicanWave(float delay);

    int m_ID = 0;
    bool m_IsShown = true;
    GameplayColors m_CurrentColor = GameplayColors::Red;
    std::vector<engine::RoutineHandle> m_MexicanWaveRoutines;  ///< High on the neck, several can be on their way.
    bool m_ShowMexicanWave = true;                             ///< False for a moment after a wave starts.
};

}  // namespace sablewing::QXJ
