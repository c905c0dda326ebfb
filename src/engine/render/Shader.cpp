#include "engine/render/Shader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

// Stops a file that includes itself. The outermost source is level 0, and a file at level 8 can
// include nothing more.
constexpr int MAX_INCLUDE_NESTING = 8;

/// From the words after the property's name.
PropertyValue ReadInitial(std::span<const std::string_view> words) {
    // Index 0 is the type, so the numbers start at 1: `vector 1 0 0 1` is five words.
    const auto number = [&](int index) { return ParseNumber<float>(words[index]); };
    if (words.size() == 1 && words[0] == "texture") return std::shared_ptr<Texture>();
    if (words.size() == 2 && words[0] == "float") return number(1);
    if (words.size() == 5 && words[0] == "vector") return Vec4(number(1), number(2), number(3), number(4));
    if (words.size() == 2 && words[0] == "color") {
        if (const std::optional<Color> color = Color::Parse(words[1])) return *color;
    }
    // A colour that cannot be parsed ends up here too, as does a wrong number of words.
    throw std::runtime_error("a property is `float N`, `color #RRGGBB`, `vector X Y Z W` or `texture`");
}

}  // namespace

void PropertySet::Set(PropertyId id, PropertyValue value) {
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    if (found == m_Entries.end()) {
        m_Entries.push_back({id, std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

const PropertyValue* PropertySet::Find(PropertyId id) const {
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    return found == m_Entries.end() ? nullptr : &found->value;
}

float PropertySet::GetFloat(PropertyId id) const {
    // std::get_if returns null for a null pointer as well as for another type, so a property that
    // was never set reads as zero.
    const float* number = std::get_if<float>(Find(id));
    return number ? *number : 0;
}

Vec4 PropertySet::GetVector(PropertyId id) const {
    const PropertyValue* value = Find(id);
    if (const Color* color = std::get_if<Color>(value)) return color->ToVec4();
    const Vec4* vector = std::get_if<Vec4>(value);
    return vector ? *vector : Vec4();
}

std::shared_ptr<Texture> PropertySet::GetTexture(PropertyId id) const {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(Find(id));
    return texture ? *texture : nullptr;
}

void Shader::Describe(TypeInfo<Shader>& type) {
    type.FromFile({".glsl"}, [](Shader& shader, std::string bytes) { shader.SetSource(bytes); });
}

void Shader::SetSource(std::string_view source) {
    m_Source.clear();
    m_Properties.clear();
    m_Kernels.clear();
    m_PassCount = 1;
    // Whatever the slot held belongs to the old source.
    m_Slot.resource.reset();
    ReadLines(source, 0);
}

void Shader::ReadLines(std::string_view source, int nesting) {
    int number = 0;
    for (const std::string_view line : Split(source, '\n')) {
        ++number;
        // A directive counts only if its # is the first character of the line. Any other line
        // gives no words and is copied as it is.
        std::vector<std::string_view> words = Split(line.starts_with('#') ? line : "", ' ');
        std::erase(words, "");
        const std::string_view pragma = words.size() >= 3 && words[0] == "#pragma" ? words[1] : "";

        if (words.size() == 2 && words[0] == "#include") {
            // Cuts off the first and last character, the quotes: "common.glsl" in quotes becomes
            // the bare path.
            const std::optional<std::string> included = ReadContentFile(words[1].substr(1, words[1].size() - 2));
            if (!included || nesting == MAX_INCLUDE_NESTING) {
                throw std::runtime_error(fmt::format("line {}: cannot include {}", number, words[1]));
            }
            ReadLines(*included, nesting + 1);
            m_Source += fmt::format("#line {}", number + 1);
        } else if (pragma == "property") {
            m_Properties.push_back({std::string(words[2]), ReadInitial(std::span(words).subspan(3))});
        } else if (pragma == "passes") {
            m_PassCount = ParseNumber<int>(words[2]);
        } else if (pragma == "kernel") {
            m_Kernels.emplace_back(words[2]);
        } else {
            m_Source += line;
        }
        m_Source += '\n';
    }
}

const Shader::Property* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(m_Properties, id, [](const Property& p) { return PropertyId(p.name); });
    return found == m_Properties.end() ? nullptr : &*found;
}

bool Shader::IsSupported() const {
    return App().GetHost().renderer->Supports(*this);
}

void ComputeShader::Describe(TypeInfo<ComputeShader>& type) {
    type.FromFile({".comp"}, [](ComputeShader& shader, std::string bytes) { shader.SetSource(bytes); });
}

void ComputeShader::SetSource(std::string_view source) {
    // Copies of a compute shader share m_Code, so a new Shader is made instead of changing theirs.
    // It is complete before anything is assigned: if the source throws, the old code and textures
    // stay.
    auto code = std::make_shared<Shader>();
    code->SetName(Name());
    code->SetSource(source);
    // Textures set earlier are dropped, as the kernels may differ now; the numbers are kept.
    m_Textures.assign(code->Kernels().size(), {});
    m_Code = std::move(code);
}

void ComputeShader::SetTexture(int kernel, PropertyId id, std::shared_ptr<Texture> texture) {
    m_Textures.at(kernel).Set(id, std::move(texture));
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) const {
    if (kernel < 0 || kernel >= std::ssize(Kernels())) {
        throw std::out_of_range(fmt::format("The compute shader {} has no kernel {}", Name(), kernel));
    }
    App().GetHost().renderer->Dispatch(*this, kernel, {groupsX, groupsY, groupsZ});
}

}  // namespace engine
