/*
 * Steps a 2D fluid on a grid of cells with compute kernels, and carries a dye picture along with a
 * material pass. ManualUpdate runs the stages in a fixed order, as each reads what an earlier one
 * wrote: velocity goes from V1 to V2 by advection, stays in V2 through diffusion, moves to V3 with
 * the force and returns to V1 from the projection. Init has to make the solver before a step does
 * anything. InjectDyeAt just leaves a position and a flag for the next step, and NSFluidsControls
 * feeds it from the mouse.
 */
#include "geometry/fluid/NSFluids.h"

#include <stdexcept>

#include "core/extensions/TextureExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace Tarnwell::NavierStokesFluids {
namespace {

using engine::TextureFormat;
using engine::Vec2;
using engine::Vec4;

constexpr int DIFFUSION_PAIRS = 20;
constexpr int DYE_PASS = 0;
constexpr int DISPLAY_PASS = 1;
/// Moves the source of the dye out of reach.
constexpr float FAR_AWAY = 1e7f;

// Cleared because the first step reads V1 and the dye before any pass has written them.
NSFluids::Buffer AllocateBuffer(TextureFormat format, engine::Vec2i size) {
    auto buffer = std::make_shared<engine::RenderTexture>(size, format);
    TextureExtensions::ClearRT(*buffer);
    return buffer;
}

}  // namespace

void NSFluids::Describe(engine::TypeInfo<NSFluids>& type) {
    type.Field("m_Resolution", &NSFluids::m_Resolution);
    type.Field("m_JacobiIterations", &NSFluids::m_JacobiIterations);
    type.Field("m_Viscosity", &NSFluids::m_Viscosity);
    type.Field("m_Force", &NSFluids::m_Force);
    type.Field("m_RotationSpeed", &NSFluids::m_RotationSpeed);
    type.Field("m_Exponent", &NSFluids::m_Exponent);
    type.Field("m_ObstacleTexture", &NSFluids::m_ObstacleTexture);
    type.Field("m_DyeColor", &NSFluids::m_DyeColor);
    type.Field("m_ComputeShader", &NSFluids::m_ComputeShader);
    type.Field("m_Shader", &NSFluids::m_Shader);
    type.Operation("Reset", &NSFluids::Reset);
    type.AfterLoad(&NSFluids::Validate);
}

void NSFluids::Validate() {
    // A resolution of 0 would give no thread groups, and a division by zero for the cell size in
    // EaseValues.
    m_Resolution = std::max(m_Resolution, GROUP_SIZE);
}

void NSFluids::Init() {
    // Checked before anything is made, so a failed Init leaves the members as they were.
    if (!m_ComputeShader || !m_Shader) throw std::invalid_argument("A fluid needs both of its shaders");
    auto solver = std::make_unique<engine::ComputeShader>(*m_ComputeShader);
    // Relies on Advect and Jacobi2 staying the first and last of the enum, with no gaps between.
    for (int kernel = Advect; kernel <= Jacobi2; ++kernel) solver->SetTexture(kernel, "Obstacles", m_ObstacleTexture);
    m_ComputeShaderSheet = std::move(solver);
    m_ShaderSheet = std::make_unique<engine::Material>(m_Shader);
    m_ShaderSheet->SetTexture("_Obstacles", m_ObstacleTexture);

    // The solver's cells are rounded up to whole thread groups: a resolution of 100 gives 13
    // groups and 104 cells. The dye textures keep the 100.
    const engine::Vec2i cells(ResolutionX(), ResolutionY());
    for (Buffer* velocity : {&m_VFB.V1, &m_VFB.V2, &m_VFB.V3})
        *velocity = AllocateBuffer(TextureFormat::RGBAHalf, cells);
    for (Buffer* pressure : {&m_VFB.P1, &m_VFB.P2}) *pressure = AllocateBuffer(TextureFormat::RHalf, cells);
    m_ColorRT1 = AllocateBuffer(TextureFormat::RGBAHalf, engine::Vec2i(m_Resolution));
    m_ColorRT2 = AllocateBuffer(TextureFormat::RGBAHalf, engine::Vec2i(m_Resolution));
    ShowDye();
}

// ManualUpdate and Apply test pointers that are reset here, so both can still be called
// afterwards.
void NSFluids::Clear() {
    m_ComputeShaderSheet.reset();
    m_ShaderSheet.reset();
    m_VFB = {};
    // The renderer's material may outlive the fluid, and would keep the dye on the device.
    if (m_ColorRT1) m_ColorRT1->Release();
    m_ColorRT1.reset();
    m_ColorRT2.reset();
}

void NSFluids::Reset() {
    Clear();
    Init();
}

// Calls before the same step do not add up; the last position wins.
void NSFluids::InjectDyeAt(const Vec2& pos) {
    m_AddFluid = true;
    m_NextInput = pos;
}

void NSFluids::ManualUpdate() {
    if (m_ComputeShaderSheet) {
        const float dt = engine::Time::Delta();
        m_ComputeShaderSheet->SetFloat("Time", engine::Time::Now());
        m_ComputeShaderSheet->SetFloat("DeltaTime", dt);
        EaseValues(dt);
        AdvectVelocity();
        Diffuse(dt);
        AddForce(dt);
        Project();
        MoveDye(dt);
        m_PreviousInput = m_NextInput;
    }
    // Reset even without a solver, so that an old injection does not surface after a later Init.
    m_AddFluid = false;
}

// At 60 frames a second the first share is about 0.96, so force and squared cell size are nearly
// in place after one step with dye. Without dye the force stops at once, and each step leaves
// about 1.5% of the squared cell size. Diffuse and Project both take their Alpha from that value,
// so this has to run before them.
void NSFluids::EaseValues(float dt) {
    if (m_AddFluid) {
        const float share = std::pow(0.1f, dt);
        const float dx = 1.0f / ResolutionX();
        m_CurrentForce = engine::Lerp(m_CurrentForce, m_Force, share);
        m_DxSquared = engine::Lerp(m_DxSquared, dx * dx, share);
    } else {
        m_CurrentForce = 0;
        m_DxSquared = engine::Lerp(m_DxSquared, 0.0f, std::pow(0.4f, dt));
    }
}

void NSFluids::AdvectVelocity() {
    Bind(Advect, "U_in", m_VFB.V1);
    Bind(Advect, "W_out", m_VFB.V2);
    Dispatch(Advect);
}

void NSFluids::Diffuse(float dt) {
    // Without time or viscosity this is infinite, or not a number; the solver then leaves the velocity as it is.
    const float alpha = m_DxSquared / (dt * m_Viscosity);
    // With 512 cells, a step of 1/60 s and a viscosity of 1e-6, alpha settles near 229 and Beta
    // near 233. The 4 stands for the four neighbours of a cell in a Jacobi step.
    m_ComputeShaderSheet->SetFloat("Alpha", alpha);
    m_ComputeShaderSheet->SetFloat("Beta", alpha + 4);
    // Relax overwrites V2 with its estimates, so the advected velocity is kept in V1 as the fixed
    // right-hand side. V1 is free for this, since advection has already read it.
    engine::graphics::Blit(*m_VFB.V2, *m_VFB.V1);
    Bind(Jacobi2, "B2_in", m_VFB.V1);
    Relax(Jacobi2, "X2_in", "X2_out", m_VFB.V2, m_VFB.V3, DIFFUSION_PAIRS);
}

void NSFluids::AddForce(float dt) {
    m_ComputeShaderSheet->SetVector("ForceOrigin", Vec4(m_NextInput, 0, 0));
    m_ComputeShaderSheet->SetFloat("ForceExponent", m_Exponent);
    m_ComputeShaderSheet->SetVector("ForceVector", Vec4(m_CurrentForce * (m_NextInput + m_Direction), 0, 0));
    // Turned after use, so the very first push has the direction (1, 0). At 45 degrees a second a
    // full turn takes 8 seconds, and it goes on while no dye is added.
    m_Direction = VectorExtensions::Rotate(m_Direction, m_RotationSpeed * dt);
    Bind(Force, "W_in", m_VFB.V2);
    Bind(Force, "W_out", m_VFB.V3);
    // Dispatched even when the force is 0, because Project takes its velocity from V3.
    Dispatch(Force);
}

// Takes the divergence out of the velocity by way of a pressure. PSetup writes the divergence to
// V2, whose velocity the force pass has used up, and the starting pressure to P1. V3 must stay
// untouched until PFinish has combined it with the solved pressure.
void NSFluids::Project() {
    Bind(PSetup, "W_in", m_VFB.V3);
    Bind(PSetup, "DivW_out", m_VFB.V2);
    Bind(PSetup, "P_out", m_VFB.P1);
    Dispatch(PSetup);

    // Diffuse left its own Alpha and Beta in the same solver, so both are set anew before this
    // solve.
    m_ComputeShaderSheet->SetFloat("Alpha", -m_DxSquared);
    m_ComputeShaderSheet->SetFloat("Beta", 4);
    Bind(Jacobi1, "B1_in", m_VFB.V2);
    Relax(Jacobi1, "X1_in", "X1_out", m_VFB.P1, m_VFB.P2, m_JacobiIterations);

    Bind(PFinish, "W_in", m_VFB.V3);
    Bind(PFinish, "P_in", m_VFB.P1);
    Bind(PFinish, "U_out", m_VFB.V1);
    Dispatch(PFinish);
}

void NSFluids::MoveDye(float dt) {
    m_ShaderSheet->SetVector("_ForceOrigin", Vec4(m_NextInput + (m_AddFluid ? 0 : FAR_AWAY), 0, 0));
    m_ShaderSheet->SetFloat("_ForceExponent", m_Exponent);
    m_ShaderSheet->SetTexture("_VelocityField", m_VFB.V1);
    m_ShaderSheet->SetColor("_DyeColor", m_DyeColor);
    m_ShaderSheet->SetFloat("_DeltaTime", dt);
    engine::graphics::Blit(*m_ColorRT1, *m_ColorRT2, *m_ShaderSheet, DYE_PASS);
    // The pass reads one texture while it writes the other, so the two trade places. The newest
    // dye is then in m_ColorRT1 again, and the renderer has to be given that texture after each
    // swap.
    std::swap(m_ColorRT1, m_ColorRT2);
    ShowDye();
}

void NSFluids::ShowDye() {
    const auto renderer = GetComponent<engine::MeshRenderer>();
    // A fluid that shows through a camera may have no mesh renderer, and then nothing happens
    // here.
    if (renderer && renderer->SharedMaterial()) renderer->SharedMaterial()->SetTexture(m_ColorRT1);
}

void NSFluids::Apply(const engine::RenderTexture& source, engine::RenderTexture& target) {
    // Before Init and after Clear there is no dye, so the camera's picture passes through
    // unchanged.
    if (!m_ColorRT1) return engine::graphics::Blit(source, target);
    engine::graphics::Blit(*m_ColorRT1, target, *m_ShaderSheet, DISPLAY_PASS);
}

void NSFluids::Bind(Kernels kernel, engine::PropertyId name, const Buffer& buffer) {
    m_ComputeShaderSheet->SetTexture(kernel, name, buffer);
}

void NSFluids::Dispatch(Kernels kernel) {
    m_ComputeShaderSheet->Dispatch(kernel, ThreadCountX(), ThreadCountY());
}

// An even number of steps leaves the newest estimate in `x`, where the callers read it; 20 pairs
// make 40 dispatches. With no pairs, `x` keeps its starting value.
void NSFluids::Relax(Kernels kernel, engine::PropertyId in, engine::PropertyId out, const Buffer& x,
                     const Buffer& spare, int pairs) {
    const auto step = [&](const Buffer& from, const Buffer& to) {
        Bind(kernel, in, from);
        Bind(kernel, out, to);
        Dispatch(kernel);
    };
    for (int pair = 0; pair < pairs; ++pair) {
        step(x, spare);
        step(spare, x);
    }
}

void NSFluidsControls::Describe(engine::TypeInfo<NSFluidsControls>& type) {
    type.Field("m_NsFluids", &NSFluidsControls::m_NsFluids);
    type.Field("m_HitMask", &NSFluidsControls::m_HitMask);
    type.Field("m_Camera", &NSFluidsControls::m_Camera);
}

void NSFluidsControls::Update() {
    if (engine::Input::MouseHeld()) {
        const engine::Ray ray = m_Camera->ScreenPointToRay(engine::Input::MousePosition());
        if (const auto hit = engine::Physics::Raycast(ray, engine::INFINITE, m_HitMask)) {
            const engine::Bounds bounds = hit->collider->WorldBounds();
            const engine::Vec3 way = hit->point - bounds.center;
            // On a collider 4 wide and centred at x = 10, a hit at x = 11 gives 0.25, and the
            // edges give -0.5 and 0.5.
            m_NsFluids->InjectDyeAt({way.x / bounds.Size().x, way.z / bounds.Size().z});
        }
    }
    // Comes after the injection, so a press acts in the same frame, and runs without a press too,
    // so that the flow goes on.
    m_NsFluids->ManualUpdate();
}

}  // namespace Tarnwell::NavierStokesFluids
