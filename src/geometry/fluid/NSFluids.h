#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Tarnwell::NavierStokesFluids {

/// An incompressible 2D fluid that carries a dye, run on the graphics processor. Its owner steps it. The dye shows as
/// the main texture of a mesh renderer on the same object, or in place of the picture of a camera there.
///
///     NSFluids: {m_Resolution: 128, m_ComputeShader: shaders/fluid/solver, m_Shader: shaders/fluid/dye}
class NSFluids final : public engine::Component, public engine::PostEffect {
public:
    using Buffer = std::shared_ptr<engine::RenderTexture>;

    /// In the order of the compute shader.
    enum Kernels { Advect, Force, PSetup, PFinish, Jacobi1, Jacobi2 };

    /// After a step `V1` is the velocity, in surface widths a second, and `P1` the pressure. The others are scratch.
    struct VFB {
        Buffer V1;
        Buffer V2;
        Buffer V3;
        Buffer P1;
        Buffer P2;
    };

    static void Describe(engine::TypeInfo<NSFluids>& type);

    /// Runs before the first frame.
    void Init();
    void Clear();
    /// Still, clear water again.
    void Reset();

    /// Adds dye and a push in the next step. `pos` runs from -0.5 to 0.5 across the surface.
    void InjectDyeAt(const engine::Vec2& pos);
    /// One step of this frame's length. While game time stands still, the step moves nothing.
    void ManualUpdate();

    void Apply(const engine::RenderTexture& source, engine::RenderTexture& target) override;

    /// The dye, with premultiplied alpha. Another texture after each step.
    const Buffer& ColorRT() const { return m_ColorRT1; }
    const VFB& Buffers() const { return m_VFB; }
    int ThreadCountX() const { return (m_Resolution + GROUP_SIZE - 1) / GROUP_SIZE; }
    int ThreadCountY() const { return ThreadCountX(); }
    int ResolutionX() const { return ThreadCountX() * GROUP_SIZE; }
    int ResolutionY() const { return ThreadCountY() * GROUP_SIZE; }

    int m_Resolution = 512;       ///< Cells along a side; at least 8.
    int m_JacobiIterations = 20;  ///< Pairs of steps of the pressure solve.
    float m_Viscosity = 1e-6f;
    float m_Force = 300;
    float m_RotationSpeed = 45;  ///< Degrees a second by which the push turns.
    float m_Exponent = 200;      ///< The higher, the tighter push and dye are around their origin.
    std::shared_ptr<engine::Texture2D> m_ObstacleTexture;  ///< Black is solid. Without one, all is open.
    engine::Color m_DyeColor{1, 0, 0, 1};
    std::shared_ptr<engine::ComputeShader> m_ComputeShader;
    std::shared_ptr<engine::Shader> m_Shader;  ///< Pass 0 moves the dye, pass 1 shows it.

private:
    static constexpr int GROUP_SIZE = 8;

    void Validate();
    void Start() override { Init(); }
    void HandleDestroy() override { Clear(); }

    void Bind(Kernels kernel, engine::PropertyId name, const Buffer& buffer);
    void Dispatch(Kernels kernel);
    /// Pairs of Jacobi steps from `x` into `spare` and back.
    void Relax(Kernels kernel, engine::PropertyId in, engine::PropertyId out, const Buffer& x, const Buffer& spare,
               int pairs);

    void EaseValues(float dt);
    void AdvectVelocity();
    void Diffuse(float dt);
    void AddForce(float dt);
    void Project();
    void MoveDye(float dt);
    void ShowDye();

    engine::Vec2 m_NextInput;
    engine::Vec2 m_PreviousInput;
    bool m_AddFluid = false;
    std::unique_ptr<engine::ComputeShader> m_ComputeShaderSheet;
    std::unique_ptr<engine::Material> m_ShaderSheet;
    engine::Vec2 m_Direction{1, 0};
    float m_CurrentForce = 0;
    float m_DxSquared = 0;  ///< The squared cell size while dye is added. Then it fades, which calms the flow.
    VFB m_VFB;
    Buffer m_ColorRT1;
    Buffer m_ColorRT2;
};

/// Stirs a fluid where the mouse presses on a collider that lies in the x-z plane, and steps it every frame.
///
///     NSFluidsControls: {m_NsFluids: ., m_HitMask: [Props], m_Camera: //Camera}
class NSFluidsControls final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<NSFluidsControls>& type);

    engine::Ref<NSFluids> m_NsFluids;
    engine::LayerMask m_HitMask;
    engine::Ref<engine::Camera> m_Camera;

private:
    void Update() override;
};

}  // namespace Tarnwell::NavierStokesFluids
