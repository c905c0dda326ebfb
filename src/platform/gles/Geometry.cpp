/*
 * Uploads vertices, indices and instances to OpenGL ES buffers and issues the draw calls. `Stream`
 * must run before the draws of a pass, since it replaces the instances and the flat triangles that
 * they read. `Draw` then takes one of two paths: flat triangles come straight from the streamed
 * buffers, while a mesh is drawn instanced from buffers kept in the mesh's own slot. `Prepare`
 * makes those on first use and fills them again when the mesh's revision changes.
 */
#include "platform/gles/Geometry.h"

#include <cstddef>

#include <GLES3/gl31.h>

#include "engine/render/Mesh.h"

namespace platform::gles {
namespace {

using engine::Instance;
using engine::OverlayVertex;

// Attribute locations, which the shaders must match. An instance takes consecutive ones from 4 up,
// which leaves it 4 to 8 before the outline colour.
enum Attribute : GLuint { POSITION, NORMAL, UV, COLOR, FIRST_OF_INSTANCE, OUTLINE_COLOR = 9, EDGES };
enum Binding : GLuint { VERTICES, INSTANCES };

struct MeshVertex {
    engine::Vec3 position;
    engine::Vec3 normal = engine::UP;
    engine::Vec2 uv;
    engine::Color32 color{255, 255, 255, 255};
};

// Writes into the vertex array that is bound at the time. Bytes are normalized, so a colour
// channel of 255 reaches the shader as 1.0; floats pass unchanged.
void Declare(GLuint attribute, int size, GLenum type, std::size_t offset, Binding binding = VERTICES) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribFormat(attribute, size, type, type == GL_UNSIGNED_BYTE, offset);
    glVertexAttribBinding(attribute, binding);
}

template <class T>
void Fill(GLenum target, const GlObject& buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, values.size() * sizeof(T), values.data(), usage);
}

// Normals, UVs and colours must each be empty or as long as the positions. An empty list leaves
// the defaults of `MeshVertex`, such as white.
std::vector<MeshVertex> Interleave(const engine::Mesh& mesh) {
    std::vector<MeshVertex> vertices(mesh.Vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.Vertices()[i];
        if (!mesh.Normals().empty()) vertices[i].normal = mesh.Normals()[i];
        if (!mesh.Uvs().empty()) vertices[i].uv = mesh.Uvs()[i];
        if (!mesh.Colors().empty()) vertices[i].color = mesh.Colors()[i];
    }
    return vertices;
}

// With an index buffer bound, OpenGL reads this pointer as a byte offset: index 6 becomes 24.
const void* IndexOffset(std::size_t index) {
    return reinterpret_cast<const void*>(index * sizeof(std::uint32_t));
}

}  // namespace

struct Geometry::Resource final : engine::DeviceResource {
    GlObject array;
    GlObject vertices;
    GlObject indices;
    // Empty until the first upload, so it differs from whatever revision the mesh has.
    std::optional<unsigned> revision;
};

Geometry::Geometry(std::shared_ptr<Context> context)
    : m_Context(std::move(context)),
      m_Instances(GlKind::Buffer, m_Context),
      m_FlatArray(GlKind::VertexArray, m_Context),
      m_FlatVertices(GlKind::Buffer, m_Context),
      m_FlatIndices(GlKind::Buffer, m_Context) {
    glBindVertexArray(m_FlatArray.Name());
    Declare(POSITION, 3, GL_FLOAT, offsetof(OverlayVertex, position));
    Declare(UV, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    Declare(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
    Declare(OUTLINE_COLOR, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, outlineColor));
    Declare(EDGES, 2, GL_FLOAT, offsetof(OverlayVertex, faceEdge));
    glBindVertexBuffer(VERTICES, m_FlatVertices.Name(), 0, sizeof(OverlayVertex));
}

void Geometry::Stream(const engine::RenderPass& pass) {
    if (!pass.instances.empty()) Fill(GL_ARRAY_BUFFER, m_Instances, pass.instances, GL_STREAM_DRAW);
    if (pass.flatIndices.empty()) return;
    // The index buffer binding belongs to the vertex array. Without this line, the fill below
    // would attach the flat indices to whichever array was bound last.
    glBindVertexArray(m_FlatArray.Name());
    Fill(GL_ARRAY_BUFFER, m_FlatVertices, pass.flatVertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_FlatIndices, pass.flatIndices, GL_STREAM_DRAW);
}

// `first` and `count` mean indices for flat triangles, but instances for a mesh.
void Geometry::Draw(const engine::DrawCall& draw) {
    if (!draw.mesh) {
        glBindVertexArray(m_FlatArray.Name());
        glDrawElements(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT, IndexOffset(draw.first));
        return;
    }
    std::size_t firstIndex = 0;
    // The sub-meshes' indices lie end to end in one buffer: after two of 36 and 12 indices, the
    // third starts at index 48.
    for (int before = 0; before < draw.subMesh; ++before) firstIndex += draw.mesh->Triangles(before).size();
    glBindVertexArray(Prepare(*draw.mesh).array.Name());
    // The instance buffer is shared by all meshes, so the start is set anew for each draw, by
    // moving the binding to the draw's first instance.
    glBindVertexBuffer(INSTANCES, m_Instances.Name(), draw.first * sizeof(Instance), sizeof(Instance));
    glDrawElementsInstanced(GL_TRIANGLES, draw.mesh->Triangles(draw.subMesh).size(), GL_UNSIGNED_INT,
                            IndexOffset(firstIndex), draw.count);
}

const Geometry::Resource& Geometry::Prepare(const engine::Mesh& mesh) {
    auto* resource = static_cast<Resource*>(mesh.Slot().resource.get());
    // OpenGL names mean nothing in another context, so a resource made for a different one is
    // replaced.
    if (!resource || !resource->array.BelongsTo(m_Context)) {
        mesh.Slot().resource = std::make_unique<Resource>();
        resource = static_cast<Resource*>(mesh.Slot().resource.get());
        resource->array = GlObject(GlKind::VertexArray, m_Context);
        resource->vertices = GlObject(GlKind::Buffer, m_Context);
        resource->indices = GlObject(GlKind::Buffer, m_Context);

        glBindVertexArray(resource->array.Name());
        Declare(POSITION, 3, GL_FLOAT, offsetof(MeshVertex, position));
        Declare(NORMAL, 3, GL_FLOAT, offsetof(MeshVertex, normal));
        Declare(UV, 2, GL_FLOAT, offsetof(MeshVertex, uv));
        Declare(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
        for (GLuint i = 0; i < sizeof(Instance) / sizeof(engine::Vec4); ++i) {
            Declare(FIRST_OF_INSTANCE + i, 4, GL_FLOAT, i * sizeof(engine::Vec4), INSTANCES);
        }
        glBindVertexBuffer(VERTICES, resource->vertices.Name(), 0, sizeof(MeshVertex));
        // Moves the instance attributes on once per instance instead of once per vertex.
        glVertexBindingDivisor(INSTANCES, 1);
    }
    if (resource->revision != mesh.Revision()) {
        // A mesh that changes after its first upload is likely to change again, so the driver is
        // told to expect it.
        const GLenum usage = resource->revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        resource->revision = mesh.Revision();
        glBindVertexArray(resource->array.Name());
        Fill(GL_ARRAY_BUFFER, resource->vertices, Interleave(mesh), usage);
        Fill(GL_ELEMENT_ARRAY_BUFFER, resource->indices, mesh.AllTriangles(), usage);
    }
    return *resource;
}

}  // namespace platform::gles
