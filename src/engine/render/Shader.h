#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/DeviceResource.h"

namespace engine {

class Texture;

/// The name of a shader property, in a form that is cheap to keep and to compare.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) m_Hash = (m_Hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    }

    constexpr std::uint64_t Hash() const { return m_Hash; }
    constexpr bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t m_Hash = 0xCBF29CE484222325;
};

inline constexpr PropertyId MAIN_COLOR = "_Color";
inline constexpr PropertyId MAIN_TEXTURE = "_MainTex";

/// In the order of the alternatives of PropertyValue.
enum class PropertyType { Float, Color, Vector, Texture };
using PropertyValue = std::variant<float, Color, Vec4, std::shared_ptr<Texture>>;

/// The values of named properties.
class PropertySet {
public:
    struct Entry {
        PropertyId id;
        PropertyValue value;
    };

    void Set(PropertyId id, PropertyValue value);
    /// Null when it was never set.
    const PropertyValue* Find(PropertyId id) const;
    std::span<const Entry> Entries() const { return m_Entries; }

    /// Colours and vectors read as each other; anything else that does not fit reads as zero.
    float GetFloat(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

private:
    std::vector<Entry> m_Entries;
};

/// A GLSL ES 3.1 program with its list of properties. In content: the path of a .glsl file (see docs/rendering.md).
class Shader final : public Asset {
public:
    struct Property {
        std::string name;
        PropertyValue initial;

        PropertyType Type() const { return static_cast<PropertyType>(initial.index()); }
    };

    static void Describe(TypeInfo<Shader>& type);

    /// Takes in the files that it includes. Throws std::runtime_error for a directive of ours that makes no sense.
    void SetSource(std::string_view source);
    const std::string& Source() const { return m_Source; }
    int PassCount() const { return m_PassCount; }
    const std::vector<std::string>& Kernels() const { return m_Kernels; }
    /// In the order of their declaration.
    const std::vector<Property>& Properties() const { return m_Properties; }
    const Property* FindProperty(PropertyId id) const;

    /// Whether the device can build it.
    bool IsSupported() const;

    DeviceSlot& Slot() const { return m_Slot; }

private:
    void ReadLines(std::string_view source, int nesting);

    std::string m_Source;
    std::vector<Property> m_Properties;
    std::vector<std::string> m_Kernels;
    int m_PassCount = 1;
    mutable DeviceSlot m_Slot;
};

/// Kernels that run on the device, with their arguments. A copy has arguments of its own. In content: the path of a
/// .comp file, which lists its kernels in `#pragma kernel Name` lines and is built once for each, with KERNEL_Name
/// defined.
class ComputeShader final : public Asset {
public:
    static void Describe(TypeInfo<ComputeShader>& type);

    void SetSource(std::string_view source);

    const Shader& Code() const { return *m_Code; }
    const std::vector<std::string>& Kernels() const { return m_Code->Kernels(); }

    /// Numbers are shared by all kernels.
    void SetFloat(PropertyId id, float value) { m_Numbers.Set(id, value); }
    void SetVector(PropertyId id, const Vec4& value) { m_Numbers.Set(id, value); }
    /// For a sampler or an image; only a RenderTexture can be written. A bad kernel throws std::out_of_range.
    void SetTexture(int kernel, PropertyId id, std::shared_ptr<Texture> texture);

    const PropertySet& Numbers() const { return m_Numbers; }
    const PropertySet& Textures(int kernel) const { return m_Textures.at(kernel); }

    /// Runs so many work groups.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ = 1) const;

private:
    std::shared_ptr<const Shader> m_Code = std::make_shared<Shader>();
    PropertySet m_Numbers;
    std::vector<PropertySet> m_Textures;
};

}  // namespace engine
