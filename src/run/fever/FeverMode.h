#pragma once

#include <memory>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace sablewing::QXJ {

/// Whether the runner is in a fever, and how that looks. In development builds the key M toggles it.
class FeverMode final : public engine::Component {
public:
    /// True when a fever starts, false when it stops.
    static inline engine::Event<bool> OnStart;

    static void Describe(engine::TypeInfo<FeverMode>& type);

    bool InFeverMode() const { return m_InFeverMode; }
    const std::shared_ptr<engine::Material>& FeverMaterial() const { return m_FeverMaterial; }

    /// Both do nothing in a level without fevers.
    void StartFeverMode();
    void StopFeverMode();

    engine::Gradient m_ColorGradientFeedback;
    engine::Gradient m_EmissiveGradientFeedback;
    float m_DurationLoop = 1;  ///< Seconds for one pass through the gradients.
    std::shared_ptr<engine::Material> m_FeverMaterial;

private:
    void HandleCreate() override;
    void Update() override;
    void FeverGauge_OnFeverMode(bool start);

    bool m_InFeverMode = false;
    engine::Tween m_FeverColorSequence;
    engine::Tween m_FeverEmissiveSequence;
};

/// Puts the fever material on its renderers for as long as a fever lasts.
class FeverModeMaterialSwaper final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FeverModeMaterialSwaper>& type);

    void SwapMaterials();
    /// Back to the runner's colour, which may have changed meanwhile.
    void ResetMaterials();

    std::vector<engine::Ref<engine::Renderer>> m_Renderers;

private:
    void HandleCreate() override;
    void Wear(const std::shared_ptr<engine::Material>& material);
};

}  // namespace sablewing::QXJ
