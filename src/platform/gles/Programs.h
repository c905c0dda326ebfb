#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "platform/gles/GlObject.h"

namespace platform::gles {

class Textures;

/// One pass or kernel of a shader, linked.
class Program {
public:
    struct Stage {
        unsigned type = 0;
        std::string defines;
    };

    /// A failure is logged, and leaves a program that is not valid.
    Program(const std::shared_ptr<Context>& context, const engine::Shader& shader, const std::vector<Stage>& stages);

    bool IsValid() const { return m_IsValid; }
    bool BelongsTo(const std::shared_ptr<Context>& context) const { return m_Object.BelongsTo(context); }

    /// Makes it current and gives each of its uniforms the value of the same name.
    void Use(const engine::PropertySet& numbers, const engine::PropertySet& textures,
             const engine::Texture* mainTexture, Textures& binder) const;

private:
    struct Uniform {
        engine::PropertyId id;
        int location = 0;
        unsigned type = 0;
        int unit = 0;  ///< Of a sampler or an image.
    };

    void FindUniforms();

    GlObject m_Object;
    std::vector<Uniform> m_Uniforms;
    bool m_IsValid = false;
};

/// These build the program when it is first asked for, and keep it with the shader.
const Program& PassProgram(const std::shared_ptr<Context>& context, const engine::Shader& shader, int pass);
const Program& KernelProgram(const std::shared_ptr<Context>& context, const engine::ComputeShader& shader, int kernel);

}  // namespace platform::gles
