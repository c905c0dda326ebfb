/*
 * Holds a shader, a render state and property values, and derives from them what batching needs: a
 * key for what draws must share, and the values that may differ between instances. `SetShader`,
 * `SetState` and `Set` change the sources and refresh the derived values they touch, so the
 * getters need no work. Reading from content goes through the same three, shader first, because a
 * new shader resets the properties.
 */
#include "engine/render/Material.h"

#include <bit>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr PropertyId EMISSION_COLOR = "_EmissionColor";
constexpr PropertyId EMISSION = "_Emission";
constexpr PropertyId FADE = "_Fade";
constexpr PropertyId TILING = "_MainTex_ST";

// These ids must be the ones that `RefreshInstanceValues` reads. One listed here but not read
// there would change neither the instance nor the key, and draws that differ would merge.
bool TravelsWithInstance(PropertyId id) {
    return id == MAIN_COLOR || id == EMISSION_COLOR || id == EMISSION || id == FADE;
}

// Multiplication carries bits only upwards; the rotation brings the high ones down again, so that
// they affect later steps.
void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash = (std::rotl(hash, 29) ^ value) * 0x9E3779B97F4A7C15;
}

// A map describes a texture in place, and null means none. Otherwise the text is a path without
// its ending: an .svg file wins over a .yaml file, and with neither it is read as a plain 2D
// texture.
std::shared_ptr<Texture> ReadTexture(const Value& value) {
    if (value.IsMap()) return value.As<std::shared_ptr<Texture2D>>();
    if (value.IsNull()) return nullptr;
    if (ReadContentFile(value.Text() + ".svg")) return value.As<std::shared_ptr<Sprite>>()->GetTexture();
    if (ReadContentFile(value.Text() + ".yaml")) return value.As<std::shared_ptr<Texture>>();
    return value.As<std::shared_ptr<Texture2D>>();
}

PropertyValue ReadProperty(const Value& value, PropertyType type) {
    if (type == PropertyType::Float) return value.As<float>();
    if (type == PropertyType::Color) return value.As<Color>();
    if (type == PropertyType::Vector) return value.As<Vec4>();
    return ReadTexture(value);
}

}  // namespace

void Material::Describe(TypeInfo<Material>& type) {
    type.Reader([](Material& material, const Value& value) { material.Read(value); });
}

Material::Material() : Material(LoadAsset<Shader>("shaders/lit")) {}

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
}

// Drops all earlier values, also those of properties that both shaders have. The initial values
// bypass `Set`, so the refresh runs once at the end and not for each property.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("A material needs a shader");
    m_Shader = std::move(shader);
    m_Properties = {};
    for (const auto& [name, initial] : m_Shader->Properties()) m_Properties.Set(name, initial);
    RefreshInstanceValues();
    RefreshBatchKey();
}

void Material::Read(const Value& value) {
    value.AllowOnly(
        {"type", "base", "shader", "blend", "doubleSided", "depthTest", "depthWrite", "order", "properties"});
    if (const auto path = value.Find("shader")) {
        if (path->IsNull()) path->Fail("expected a shader");
        SetShader(path->As<std::shared_ptr<Shader>>());
    }

    // What is left out stays as a base material set it.
    const BlendMode blend = value.Get("blend", m_State.blend);
    // Depth writing follows the blend mode only when that changes: `blend: Alpha` on an opaque
    // base turns it off, but repeating Alpha on a base that is Alpha and writes depth leaves it
    // on.
    SetState({.blend = blend,
              .doubleSided = value.Get("doubleSided", m_State.doubleSided),
              .depthTest = value.Get("depthTest", m_State.depthTest),
              .depthWrite =
                  value.Get("depthWrite", blend == m_State.blend ? m_State.depthWrite : blend == BlendMode::Opaque),
              .order = value.Get("order", m_State.order)});

    if (const auto properties = value.Find("properties")) {
        for (const Value& entry : properties->Entries()) {
            const Shader::Property* property = m_Shader->FindProperty(entry.Key());
            // `Set` would accept an unknown name and add it, so a misspelt one has to be caught
            // here.
            if (!property) entry.Fail(fmt::format("the shader {} has no such property", m_Shader->Name()));
            Set(entry.Key(), ReadProperty(entry, property->Type()));
        }
    }
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->SetName(Name() + std::string(INSTANCE_SUFFIX));
    return copy;
}

void Material::SetState(const RenderState& state) {
    m_State = state;
    RefreshBatchKey();
}

void Material::Set(PropertyId id, PropertyValue value) {
    m_Properties.Set(id, std::move(value));
    // A new "_Color" leaves the batch key alone, so the material still shares its draw calls.
    TravelsWithInstance(id) ? RefreshInstanceValues() : RefreshBatchKey();
}

Vec2 Material::TextureOffset() const {
    const Vec4 tiling = GetVector(TILING);
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(Vec2 offset) {
    // A missing scale would read as 0 and shrink the texture to a single point, so it starts as 1.
    SetVector(TILING, Vec4(HasProperty(TILING) ? Vec2(GetVector(TILING)) : Vec2(1), offset));
}

void Material::RefreshInstanceValues() {
    // Colour and fade default to 1 where the shader lacks them, as the zero of a missing property
    // would turn things black or faded out. For emission zero is right.
    m_InstanceColor = HasProperty(MAIN_COLOR) ? GetVector(MAIN_COLOR) : Vec4(1);
    m_InstanceEmission = GetVector(EMISSION_COLOR) + GetVector(EMISSION);
    m_InstanceEmission.w = HasProperty(FADE) ? GetFloat(FADE) : 1;
}

void Material::RefreshBatchKey() {
    m_BatchKey = reinterpret_cast<std::uintptr_t>(m_Shader.get());
    for (const int setting : {static_cast<int>(m_State.blend), m_State.order, +m_State.doubleSided, +m_State.depthTest,
                              +m_State.depthWrite}) {
        Mix(m_BatchKey, setting);
    }
    for (const auto& [id, value] : m_Properties.Entries()) {
        if (TravelsWithInstance(id)) continue;
        const Vec4 numbers = GetVector(id) + GetFloat(id);
        Mix(m_BatchKey, id.Hash());
        Mix(m_BatchKey, reinterpret_cast<std::uintptr_t>(GetTexture(id).get()));
        // The bits go in, not the number: converted to integers, 0.25 and 0.5 would both be 0 and
        // their materials would merge.
        for (int i = 0; i < 4; ++i) Mix(m_BatchKey, std::bit_cast<std::uint32_t>(numbers[i]));
    }
}

}  // namespace engine
