#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Shapes.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DeviceResource.h"

namespace engine {

/// Triangles whose front is clockwise, in one or more submeshes, each drawn with the material in the slot of the same
/// number. Normals, UVs and colours are optional. In content: the path of a model (see docs/rendering.md).
class Mesh final : public Asset {
public:
    using Indices = std::vector<std::uint32_t>;
    struct LevelOfDetail {
        std::shared_ptr<const Mesh> mesh;
        float pixels = 0;
    };

    static void Describe(TypeInfo<Mesh>& type);

    /// Leaves no vertices and one empty submesh.
    void Clear();

    const std::vector<Vec3>& Vertices() const { return m_Vertices; }
    const std::vector<Vec3>& Normals() const { return m_Normals; }
    const std::vector<Vec4>& Tangents() const { return m_Tangents; }
    const std::vector<Vec2>& Uvs() const { return m_Uvs; }
    const std::vector<Color32>& Colors() const { return m_Colors; }

    /// Also recalculates the bounds. Throws std::out_of_range when a triangle would be left without its vertex.
    void SetVertices(std::vector<Vec3> vertices);
    /// These take one entry per vertex, or none; else they throw std::invalid_argument.
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color32> colors);

    int SubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    void SetSubMeshCount(int count);
    const Indices& Triangles(int subMesh = 0) const { return m_SubMeshes.at(subMesh); }
    /// The triangles of every submesh, one after the other.
    Indices AllTriangles() const;
    /// Three indices a triangle. Throws std::out_of_range for an index or a submesh that does not exist.
    void SetTriangles(Indices triangles, int subMesh = 0);

    /// Of size zero when there are no vertices.
    const Bounds& GetBounds() const { return m_Bounds; }
    /// Of the sphere about the centre of the bounds that holds every vertex.
    float Radius() const { return m_Radius; }

    void RecalculateBounds();
    /// Each vertex gets the mean of its triangles, weighted by area; zero when they have none.
    void RecalculateNormals();
    /// From the normals and UVs; w is the handedness.
    void RecalculateTangents();

    /// A coarser copy to draw when the mesh's radius covers fewer than `pixels`. Add the finest first. Changing the
    /// mesh drops them.
    void AddLevelOfDetail(std::shared_ptr<const Mesh> mesh, float pixels);
    /// Finest first.
    std::span<const LevelOfDetail> LevelsOfDetail() const { return m_Levels; }
    const Mesh& AtScreenRadius(float pixels) const {
        const Mesh* chosen = this;
        for (const LevelOfDetail& level : m_Levels) {
            if (pixels < level.pixels) chosen = level.mesh.get();
        }
        return *chosen;
    }

    /// Copies that leave out what faces away from an eye at each of as many bearings round the y axis, from +z
    /// towards +x, the first at +z. Each is drawn in place of the mesh while the eye is nearer its bearing
    /// than the others'. Changing the mesh drops them.
    void SetFacings(std::vector<std::shared_ptr<const Mesh>> facings);
    /// For an eye at `eye` in the mesh's space: this mesh itself when it has no facings or the eye is above or below
    /// it.
    const Mesh& FacingEye(const Vec3& eye) const;
    bool HasFacings() const { return !m_Facings.empty(); }

    /// Rises with every change, so that a device knows when to upload again.
    unsigned Revision() const { return m_Revision; }
    DeviceSlot& Slot() const { return m_Slot; }

private:
    void RequireOnePerVertex(std::size_t count) const;
    void Changed();

    Bounds m_Bounds;
    float m_Radius = 0;
    std::vector<LevelOfDetail> m_Levels;
    std::vector<std::shared_ptr<const Mesh>> m_Facings;
    std::vector<Indices> m_SubMeshes{1};
    std::vector<Vec3> m_Vertices;
    std::vector<Vec3> m_Normals;
    std::vector<Vec4> m_Tangents;
    std::vector<Vec2> m_Uvs;
    std::vector<Color32> m_Colors;
    unsigned m_Revision = 0;
    mutable DeviceSlot m_Slot;
};

}  // namespace engine
