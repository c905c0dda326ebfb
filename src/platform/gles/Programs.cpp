/*
 * Builds shader source into linked programs and feeds them their uniforms before a draw or
 * dispatch. A request for a pass or kernel looks in a map kept in the shader's own slot, and
 * compiles only when that holds no program made in the given context. After linking, one walk over
 * the active uniforms stores their names, locations and units. Using the program replays that
 * list, with numbers from one property set and textures from another, which Textures binds. Failed
 * programs are stored too, so callers check IsValid first.
 */
#include "platform/gles/Programs.h"

#include <array>
#include <map>

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "platform/gles/Textures.h"

namespace platform::gles {
namespace {

/// Filled by the device for shaders that declare them.
constexpr engine::PropertyId MAIN_TEXEL_SIZE = "_MainTex_TexelSize";
constexpr engine::PropertyId MAIN_IS_PREMULTIPLIED = "_MainTex_Premultiplied";

struct ShaderResource final : engine::DeviceResource {
    std::map<int, Program> programs;
};

// The index is a pass or a kernel number. References stay good while other indices are added,
// because std::map does not move its nodes. A program from another context is replaced in place,
// and one that failed to build is found again rather than compiled and logged anew.
template <class MakeStages>
const Program& FindOrBuild(const std::shared_ptr<Context>& context, const engine::Shader& shader, int index,
                           MakeStages makeStages) {
    std::unique_ptr<engine::DeviceResource>& slot = shader.Slot().resource;
    if (!slot) slot = std::make_unique<ShaderResource>();
    std::map<int, Program>& programs = static_cast<ShaderResource&>(*slot).programs;
    const auto found = programs.find(index);
    if (found != programs.end() && found->second.BelongsTo(context)) return found->second;
    return programs.insert_or_assign(index, Program(context, shader, makeStages())).first->second;
}

}  // namespace

Program::Program(const std::shared_ptr<Context>& context, const engine::Shader& shader,
                 const std::vector<Stage>& stages)
    : m_Object(GlKind::Program, context) {
    std::string problems;
    std::array<char, 2048> text{};
    for (const Stage& stage : stages) {
        // ES wants the version on the very first line, so the defines come after it. The #line
        // directive makes compile messages count from the start of the shader's own source, not
        // from this preamble.
        const std::string source =
            fmt::format("#version 310 es\nprecision highp float;\n{}\n#line 1\n{}", stage.defines, shader.Source());
        const char* pointer = source.c_str();
        const GLuint compiled = glCreateShader(stage.type);
        glShaderSource(compiled, 1, &pointer, nullptr);
        glCompileShader(compiled);
        // Compile status is not queried: a stage that failed makes the link below fail, and the
        // text gathered here is then logged with the linker's.
        glGetShaderInfoLog(compiled, text.size(), nullptr, text.data());
        problems += text.data();
        glAttachShader(m_Object.Name(), compiled);
        // An attached shader is only marked for deletion, and goes when the program does.
        glDeleteShader(compiled);
    }
    glLinkProgram(m_Object.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Object.Name(), GL_LINK_STATUS, &linked);
    m_IsValid = linked == GL_TRUE;
    if (m_IsValid) {
        FindUniforms();
    } else {
        glGetProgramInfoLog(m_Object.Name(), text.size(), nullptr, text.data());
        engine::log::Error("The shader {} does not build: {}{}", shader.Name(), problems, text.data());
    }
}

void Program::FindUniforms() {
    const GLuint program = m_Object.Name();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int samplers = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        Uniform uniform;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &uniform.type, name.data());
        uniform.id = name.data();
        uniform.location = glGetUniformLocation(program, name.data());
        if (uniform.location < 0) continue;  // A member of the view's block.
        if (uniform.type == GL_SAMPLER_2D) {
            // Sampler units count up from 0 in the order the driver lists them. The value is
            // stored in the program, so setting it once here is enough.
            uniform.unit = samplers++;
            glProgramUniform1i(program, uniform.location, uniform.unit);
        } else if (uniform.type == GL_IMAGE_2D) {
            // ES does not let an image's unit be set from outside; it comes from the binding in
            // the shader's layout and is read back.
            glGetUniformiv(program, uniform.location, &uniform.unit);
        }
        m_Uniforms.push_back(uniform);
    }
}

void Program::Use(const engine::PropertySet& numbers, const engine::PropertySet& textures,
                  const engine::Texture* mainTexture, Textures& binder) const {
    // A draw's own texture wins over the one in the property set. Compute dispatches pass null and
    // so take the property's.
    if (!mainTexture) mainTexture = textures.GetTexture(engine::MAIN_TEXTURE).get();
    const auto textureOf = [&](engine::PropertyId id) {
        return id == engine::MAIN_TEXTURE ? mainTexture : textures.GetTexture(id).get();
    };
    const auto floatOf = [&](engine::PropertyId id) -> float {
        // The bool becomes 1 for a render texture, whose colours are already multiplied by alpha,
        // and 0 for other textures or none.
        if (id == MAIN_IS_PREMULTIPLIED) return dynamic_cast<const engine::RenderTexture*>(mainTexture) != nullptr;
        return numbers.GetFloat(id);
    };
    const auto vectorOf = [&](engine::PropertyId id) {
        if (id != MAIN_TEXEL_SIZE) return numbers.GetVector(id);
        const engine::Vec2 size = mainTexture ? engine::Vec2(mainTexture->Size()) : engine::Vec2(1);
        // A 200 by 100 texture gives (0.005, 0.01, 200, 100); with no main texture all four are 1.
        return engine::Vec4(1.0f / size, size);
    };

    glUseProgram(m_Object.Name());
    for (const auto& [id, location, type, unit] : m_Uniforms) {
        if (type == GL_SAMPLER_2D) {
            binder.BindSampler(unit, textureOf(id));
        } else if (type == GL_IMAGE_2D) {
            // With no texture the unit keeps its earlier binding, unlike a sampler, which gets
            // white.
            if (const engine::Texture* image = textureOf(id)) binder.BindImage(unit, *image);
        } else if (type == GL_FLOAT) {
            glUniform1f(location, floatOf(id));
        } else {
            // Shorter vectors take the leading components of the four.
            const engine::Vec4 value = vectorOf(id);
            if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
        }
    }
}

const Program& PassProgram(const std::shared_ptr<Context>& context, const engine::Shader& shader, int pass) {
    return FindOrBuild(context, shader, pass, [pass] {
        return std::vector<Program::Stage>{
            {GL_VERTEX_SHADER, fmt::format("#define VERTEX\n#define VARYING out\n#define PASS {}", pass)},
            {GL_FRAGMENT_SHADER, fmt::format("#define FRAGMENT\n#define VARYING in\n#define PASS {}", pass)}};
    });
}

const Program& KernelProgram(const std::shared_ptr<Context>& context, const engine::ComputeShader& shader, int kernel) {
    return FindOrBuild(context, shader.Code(), kernel, [&] {
        // ES has no default precision for images, so one is declared ahead of the shader's source.
        return std::vector<Program::Stage>{
            {GL_COMPUTE_SHADER, "precision highp image2D;\n#define KERNEL_" + shader.Kernels().at(kernel)}};
    });
}

}  // namespace platform::gles
