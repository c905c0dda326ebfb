#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/render/Shader.h"

namespace engine {

class Value;

enum class BlendMode { Opaque, Alpha, Additive };
ENGINE_ENUM(BlendMode, Opaque, Alpha, Additive)

/// How a material's triangles meet what is already drawn.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    bool depthWrite = true;
    int order = 0;  ///< Lower is drawn first, among the opaque and among the blended.
};

/// A shader with values for its properties. Changing a shared material changes everything that wears it.
///
/// In content (see docs/rendering.md for the shaders and their properties):
///
///     shader: shaders/lit        # the default
///     blend: Alpha               # Opaque (default), Alpha, Additive; the last two do not write depth unless told to
///     doubleSided: true
///     properties: {_Color: "#E0233F", _Gloss: 0.5}
///
/// "_Color", "_EmissionColor", "_Emission" and "_Fade" travel with each drawn instance, so materials that differ in
/// nothing else still share a draw call.
class Material final : public Asset {
public:
    /// What the name of a renderer's own copy ends in.
    static constexpr std::string_view INSTANCE_SUFFIX = " (Instance)";

    static void Describe(TypeInfo<Material>& type);

    /// White, with shaders/lit.
    Material();
    /// With the initial values of the shader's properties. Throws std::invalid_argument without a shader.
    explicit Material(std::shared_ptr<Shader> shader);

    /// A copy that can be changed alone.
    std::shared_ptr<Material> Instantiate() const;

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    const RenderState& State() const { return m_State; }
    void SetState(const RenderState& state);

    bool HasProperty(PropertyId id) const { return m_Properties.Find(id) != nullptr; }
    const PropertySet& Properties() const { return m_Properties; }

    /// A property that the material lacks reads as zero, and is added by setting it.
    Color GetColor(PropertyId id = MAIN_COLOR) const { return Color::FromVec4(m_Properties.GetVector(id)); }
    float GetFloat(PropertyId id) const { return m_Properties.GetFloat(id); }
    Vec4 GetVector(PropertyId id) const { return m_Properties.GetVector(id); }
    std::shared_ptr<Texture> GetTexture(PropertyId id = MAIN_TEXTURE) const { return m_Properties.GetTexture(id); }

    void SetColor(const Color& color) { Set(MAIN_COLOR, color); }
    void SetColor(PropertyId id, const Color& color) { Set(id, color); }
    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
    void SetTexture(std::shared_ptr<Texture> texture) { Set(MAIN_TEXTURE, std::move(texture)); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) { Set(id, std::move(texture)); }
    void Set(PropertyId id, PropertyValue value);

    /// Of the main texture; kept in "_MainTex_ST" as scale, then offset.
    Vec2 TextureOffset() const;
    void SetTextureOffset(Vec2 offset);

    /// Equal for materials that can share a draw call.
    std::uint64_t BatchKey() const { return m_BatchKey; }
    const Vec4& InstanceColor() const { return m_InstanceColor; }
    /// The sum of the two emission colours, and "_Fade" in w.
    const Vec4& InstanceEmission() const { return m_InstanceEmission; }

private:
    void SetShader(std::shared_ptr<Shader> shader);
    void Read(const Value& value);
    void RefreshInstanceValues();
    void RefreshBatchKey();

    std::uint64_t m_BatchKey = 0;
    Vec4 m_InstanceColor;
    Vec4 m_InstanceEmission;
    RenderState m_State;
    std::shared_ptr<Shader> m_Shader;
    PropertySet m_Properties;
};

}  // namespace engine
