#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tarnwell::Widgets {

/// Delays are seconds of real time.
struct MaterialSwitcherParameters {
    static void Describe(engine::TypeInfo<MaterialSwitcherParameters>& type);

    std::shared_ptr<engine::Material> Material;
    bool UseResetDelay = false;
    float ResetDelay = 1;  ///< Until the own materials come back.
    bool UseRetriggerableDelay = false;
    float RetriggerableDelay = 0;  ///< After that, during which only forced switches are taken.
    bool ForceSwitch = false;
};

/// Remembers the materials of the renderer on its object.
class RendererLinker final : public engine::Component {
public:
    void GetReferences();
    void SwitchMaterial(const std::shared_ptr<engine::Material>& material);
    void ResetMaterial();

private:
    void HandleCreate() override { GetReferences(); }

    engine::Ref<engine::Renderer> m_Renderer;
    std::vector<std::shared_ptr<engine::Material>> m_DefaultMaterials;
};

/// Puts one material into every slot of some renderers for a moment, as for a hit flash.
///
///     MaterialSwitcher:
///       m_Renderers: [./Body]
///       m_DefaultParameters: {Material: materials/hit, UseResetDelay: true, ResetDelay: 0.1}
class MaterialSwitcher final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<MaterialSwitcher>& type);

    void DefaultSwitch() { Switch(m_DefaultParameters); }
    void Switch(const MaterialSwitcherParameters& parameters);
    /// No material means the default one. Without a reset delay the switch stays.
    void Switch(const std::shared_ptr<engine::Material>& material, std::optional<float> resetDelay = {},
                std::optional<float> retriggerableDelay = {}, bool forceSwitch = false);

    /// Cancels a pending reset and unlocks.
    void StopSwitchRoutine();
    void ResetMaterials();
    /// Has an effect only before creation.
    void SetRendererListToChildren();

private:
    void HandleCreate() override;
    void HandleDisable() override;
    engine::Routine Co_Reset(float delay, float retriggerableDelay);

    MaterialSwitcherParameters m_DefaultParameters;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;

    engine::RoutineHandle m_SwitchRoutine;
    bool m_Lock = false;
    bool m_IsResetDue = false;
    std::vector<engine::Ref<RendererLinker>> m_RendererLinkers;
};

}  // namespace Tarnwell::Widgets
