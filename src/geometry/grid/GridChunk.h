#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace Tarnwell {

/// The mesh of one block of a ChunkedGrid, on a child object that the grid makes.
class GridChunk : public engine::Component {
public:
    /// Rebuilds mesh and collider from the grid's values.
    virtual void UpdateMesh() = 0;
    /// Lets go of the mesh, for good.
    void Unload();

    /// Of size zero while the mesh is empty.
    engine::Bounds WorldBounds() const;

protected:
    /// Adds the components that show the mesh, and takes the grid's layer.
    void SetUp(const engine::Vec3& localPosition, float resolutionStep, bool addCollider);

    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Ref<engine::MeshCollider> m_MeshCollider;
    float m_ResolutionStep = 0;  ///< World units from one vertex to the next.
    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<engine::Vec3> m_Vertices;  ///< Keeps its capacity between rebuilds.
};

}  // namespace Tarnwell
