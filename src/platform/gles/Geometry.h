#pragma once

#include "engine/render/RenderDevice.h"
#include "platform/gles/GlObject.h"

namespace platform::gles {

/// Keeps meshes on the device, streams each pass's instances and flat triangles, and issues the draws. The attribute
/// locations are those of shaders/common.glsl.
class Geometry {
public:
    explicit Geometry(std::shared_ptr<Context> context);

    void Stream(const engine::RenderPass& pass);
    void Draw(const engine::DrawCall& draw);

private:
    struct Resource;

    const Resource& Prepare(const engine::Mesh& mesh);

    std::shared_ptr<Context> m_Context;
    GlObject m_Instances;
    GlObject m_FlatArray;
    GlObject m_FlatVertices;
    GlObject m_FlatIndices;
};

}  // namespace platform::gles
