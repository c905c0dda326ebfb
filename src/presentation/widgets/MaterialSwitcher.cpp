/*
 * Overrides the materials of a set of renderers and puts the remembered ones back. HandleCreate
 * adds a RendererLinker to the object of each listed renderer, and Switch and ResetMaterials then
 * work through those linkers. A switch with a reset delay also starts Co_Reset, which shares two
 * flags with the rest: m_Lock refuses unforced switches, and m_IsResetDue tells HandleDisable that
 * a restore is still owed.
 */
#include "presentation/widgets/MaterialSwitcher.h"

#include "engine/render/Renderer.h"

namespace Tarnwell::Widgets {

void MaterialSwitcherParameters::Describe(engine::TypeInfo<MaterialSwitcherParameters>& type) {
    type.Field("Material", &MaterialSwitcherParameters::Material);
    type.Field("UseResetDelay", &MaterialSwitcherParameters::UseResetDelay);
    type.Field("ResetDelay", &MaterialSwitcherParameters::ResetDelay);
    type.Field("UseRetriggerableDelay", &MaterialSwitcherParameters::UseRetriggerableDelay);
    type.Field("RetriggerableDelay", &MaterialSwitcherParameters::RetriggerableDelay);
    type.Field("ForceSwitch", &MaterialSwitcherParameters::ForceSwitch);
}

void RendererLinker::GetReferences() {
    // A found renderer marks the materials as remembered. Reading them again after a switch would
    // store the override as the default.
    if (m_Renderer) return;
    m_Renderer = GetComponent<engine::Renderer>();
    m_DefaultMaterials = m_Renderer->SharedMaterials();
}

void RendererLinker::SwitchMaterial(const std::shared_ptr<engine::Material>& material) {
    GetReferences();
    // A renderer without materials still draws one slot.
    const size_t slots = std::max<size_t>(m_Renderer->SharedMaterials().size(), 1);
    // The one material is repeated for the whole slot count, so a renderer with three materials
    // gets it three times.
    m_Renderer->SetSharedMaterials(engine::Renderer::Materials(slots, material));
}

void RendererLinker::ResetMaterial() {
    if (m_Renderer) m_Renderer->SetSharedMaterials(m_DefaultMaterials);
}

void MaterialSwitcher::Describe(engine::TypeInfo<MaterialSwitcher>& type) {
    type.Field("m_DefaultParameters", &MaterialSwitcher::m_DefaultParameters);
    type.Field("m_Renderers", &MaterialSwitcher::m_Renderers);
    type.Operation("DefaultSwitch", &MaterialSwitcher::DefaultSwitch);
    type.Operation("StopSwitchRoutine", &MaterialSwitcher::StopSwitchRoutine);
    type.Operation("ResetMaterials", &MaterialSwitcher::ResetMaterials);
}

void MaterialSwitcher::HandleCreate() {
    if (m_Renderers.empty()) throw std::runtime_error("[MaterialSwitcher] No renderers on object " + Object().Name());
    for (const auto& renderer : m_Renderers) {
        m_RendererLinkers.emplace_back(renderer->Object().AddComponent<RendererLinker>());
    }
}

void MaterialSwitcher::HandleDisable() {
    // Must come before StopSwitchRoutine, which clears the flag. A switch without a reset delay
    // does not set it and so outlasts the disabling.
    if (m_IsResetDue) ResetMaterials();
    StopSwitchRoutine();
}

void MaterialSwitcher::Switch(const MaterialSwitcherParameters& parameters) {
    // An unused delay becomes an empty optional, which is not the same as 0: empty makes the
    // switch last, while 0 still starts a reset.
    const auto used = [](bool use, float delay) { return use ? std::optional(delay) : std::nullopt; };
    Switch(parameters.Material, used(parameters.UseResetDelay, parameters.ResetDelay),
           used(parameters.UseRetriggerableDelay, parameters.RetriggerableDelay), parameters.ForceSwitch);
}

void MaterialSwitcher::Switch(const std::shared_ptr<engine::Material>& material, std::optional<float> resetDelay,
                              std::optional<float> retriggerableDelay, bool forceSwitch) {
    if (m_Lock && !forceSwitch) return;
    // Nothing would take a passing switch back on an inactive object.
    if (resetDelay && !Object().ActiveInHierarchy()) return;

    // The reset of an earlier switch would otherwise take the new material away too soon. This
    // also lifts the lock that a forced switch has just passed.
    StopSwitchRoutine();
    for (const auto& linker : m_RendererLinkers) {
        if (linker) linker->SwitchMaterial(material ? material : m_DefaultParameters.Material);
    }
    if (resetDelay) m_SwitchRoutine = StartRoutine(Co_Reset(*resetDelay, retriggerableDelay.value_or(0)));
}

engine::Routine MaterialSwitcher::Co_Reset(float delay, float retriggerableDelay) {
    m_Lock = m_IsResetDue = true;
    if (delay > 0) co_await engine::RealSeconds(delay);

    // With a reset delay of 0.1 and a retriggerable delay of 0.5, the own materials return after
    // 0.1 seconds and unforced switches are refused until 0.6.
    if (retriggerableDelay > 0) {
        ResetMaterials();
        co_await engine::RealSeconds(retriggerableDelay);
        m_Lock = false;
    } else {
        m_Lock = false;
        // The lock opens before the materials return, so a switch later in this frame can cancel
        // the reset and take over without the own materials showing in between.
        co_await engine::EndOfFrame();
        ResetMaterials();
    }
    m_IsResetDue = false;
}

void MaterialSwitcher::StopSwitchRoutine() {
    m_SwitchRoutine.Stop();
    m_Lock = m_IsResetDue = false;
}

void MaterialSwitcher::ResetMaterials() {
    for (const auto& linker : m_RendererLinkers) {
        if (linker) linker->ResetMaterial();
    }
}

void MaterialSwitcher::SetRendererListToChildren() {
    m_Renderers = Object().GetComponentsInChildren<engine::Renderer>();
}

}  // namespace Tarnwell::Widgets
